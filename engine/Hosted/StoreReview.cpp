/*
 * Holds the review implementation of the process, which answers `StoreNotFound` to both steps
 * until `Install` replaces it.
 */
#include "engine/Hosted/StoreReview.h"

#include "engine/Base/ProcessWide.h"

namespace Engine {
namespace {

class NoStore : public StoreReview {
public:
    Task<ReviewRequest> RequestReviewFlow() override { co_return {ReviewErrorCode::StoreNotFound}; }
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo) override { co_return ReviewErrorCode::StoreNotFound; }
};

struct InstalledReview {
    std::shared_ptr<StoreReview> review = std::make_shared<NoStore>();
};

} // namespace

StoreReview& StoreReview::Current() {
    return *ProcessWide<InstalledReview>().review;
}

// This drops the holder's share of the earlier implementation, so a reference from `Current`
// should not be kept across it.
void StoreReview::Install(std::shared_ptr<StoreReview> review) {
    ProcessWide<InstalledReview>().review = std::move(review);
}

} // namespace Engine

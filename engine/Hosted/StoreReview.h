#pragma once

#include "engine/Async/Task.h"

#include <memory>
#include <string>

namespace Engine {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

/// The store's leave to show its review form once.
struct ReviewInfo {
    std::string ticket;
};

struct ReviewRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo reviewInfo;
};

/// The store's own in-app review. The store decides whether a form is really shown.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    /// Until another is installed, the desktop's, which answers `StoreNotFound`.
    static StoreReview& Current();
    static void Install(std::shared_ptr<StoreReview> review);

    virtual Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo reviewInfo) = 0;
};

} // namespace Engine

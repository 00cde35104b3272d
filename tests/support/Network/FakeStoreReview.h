#pragma once

#include "engine/Hosted/StoreReview.h"

namespace Testing {

/// A store that answers with the codes it is given, and counts the forms that it was rightly asked to show.
class FakeStoreReview : public Engine::StoreReview {
public:
    static std::shared_ptr<FakeStoreReview> Install() {
        auto review = std::make_shared<FakeStoreReview>();
        StoreReview::Install(review);
        return review;
    }

    Engine::Task<Engine::ReviewRequest> RequestReviewFlow() override { co_return {requestError, {Ticket}}; }

    Engine::Task<Engine::ReviewErrorCode> LaunchReviewFlow(Engine::ReviewInfo reviewInfo) override {
        if (reviewInfo.ticket != Ticket)
            co_return Engine::ReviewErrorCode::ErrorLaunchingFlow;
        ++launchCount;
        co_return launchError;
    }

    Engine::ReviewErrorCode requestError = Engine::ReviewErrorCode::NoError;
    Engine::ReviewErrorCode launchError = Engine::ReviewErrorCode::NoError;
    int launchCount = 0;

private:
    static constexpr const char* Ticket = "ticket";
};

} // namespace Testing

/*
 * Decides whether a rating may be asked for now, and asks. Finished levels feed the streak, which
 * lives in memory, while the number and date of the last request are stored and decide which item
 * of the schedule is next. Both conditions must hold when `RequestRateUs` is called.
 */
#include "game/App/Rating/RateUsRequestsManager.h"

#include "engine/Base/Single.h"
#include "game/App/Rating/RateUs.h"
#include "game/App/Rating/RateUsConfig.h"
#include "game/App/Rating/RateUsUserPreferences.h"
#include "game/App/State/Game.h"

namespace Ondrel::Areas::Rating {

namespace {

/// Null when the schedule has run out, or its next request must still wait.
const RateUsConfigItem* DueRequest() {
    const int last = RateUsUserPreferences::LastRateUsRequestNumber();
    // With nothing asked yet, `last` is 0 and item 1 matches. After item 6 nothing matches, and no
    // more requests are made.
    const RateUsConfigItem* next = SingleOrNull(RateUsConfig::Config().configItems,
                                                [last](const auto& item) { return item.requestNumber - 1 == last; });
    if (!next || Clock::UtcNow() - RateUsUserPreferences::LastRateUsRequestDate() < next->timeSinceLastRequest)
        return nullptr;
    return next;
}

} // namespace

void RateUsRequestsManager::UpdateCompletedTasks(bool isCompletedSuccessfully) {
    // Win, win, loss, win counts 1, 2, 0, 1. A request does not reset the count, so after it only
    // the schedule holds back the next one.
    numberOfSuccessfulTasksInARow = isCompletedSuccessfully ? numberOfSuccessfulTasksInARow + 1 : 0;
}

void RateUsRequestsManager::RequestRateUs() const {
    const RateUsConfigItem* request = RateUsRequired() ? DueRequest() : nullptr;
    if (!request)
        return;
    // Number and date are stored before the detached request starts, so a second call meanwhile
    // already finds the next item and its wait.
    RateUsUserPreferences::SetLastRateUsRequestNumber(request->requestNumber);
    RateUsUserPreferences::SetLastRateUsRequestDate(Clock::UtcNow());
    RateUs::RequestReview(request->dialogType, "RateUsRequestsManager").Forget();
}

void RateUsCallOnStart::OnStart() {
    MirrowfenGame::Game::Instance().Rating().RequestRateUs();
}

} // namespace Ondrel::Areas::Rating

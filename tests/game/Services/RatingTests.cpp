/*
 * Checks when the game asks for a rating, in which form, and what the answer leads to. Three wins
 * in a row, reported through Finish, make a request due, and opening a map triggers it. Depending
 * on the store and on how many requests came before, it ends in the store's native review, the
 * game's own dialog or an error. OpenMap reads that ending from the events, and the stored number
 * and date of the last request set the pace of the next.
 */
#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/App/Rating/RateUsRequestsManager.h"
#include "game/App/Rating/RateUsUserPreferences.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Network/FakeStoreReview.h"
#include "tests/support/Network/Journal.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using namespace Ondrel::Areas::Rating;

class RatingTest : public GameTest {
protected:
    void BootFor(const std::string& store) {
        Configure(R"({"store": ")" + store + R"("})");
        Boot();
    }

    static void Finish(std::initializer_list<bool> wins) {
        for (const bool isWon : wins)
            TheGame().Rating().UpdateCompletedTasks(isWon);
    }

    /// Opens a map, gives the answer if the dialog shows, and tells how the request ended: "" if there was none.
    std::string OpenMap(const char* answer = "rating.later") {
        // Earlier events are dropped first, so that an ending found below belongs to this visit.
        ForgetEvents();
        GoToMap("Addition20");
        Settle();
        // A native review or an error shows no dialog, so the answer is tapped only if its button
        // is there.
        if (Sees("rating.rate")) {
            Tap(answer);
            Settle();
        }
        const std::string prefix = "RateUsRequested: result=";
        for (const std::string& event : Events())
            if (event.starts_with(prefix))
                return event.substr(prefix.size(), event.find(',') - prefix.size());
        return "";
    }

    std::shared_ptr<FakeStoreReview> review = FakeStoreReview::Install();
};

// How the first request ends in a store, and how the five after it end.
struct StoreCase {
    const char* store;
    const char* firstResult;
    const char* laterResults;
};

class RatingByStore : public RatingTest, public WithParamInterface<StoreCase> {};

TEST_P(RatingByStore, SixRequestsComeAtGrowingIntervalsAndThenNone) {
    using std::chrono::days;
    BootFor(GetParam().store);
    Finish({true, true, true});
    EXPECT_EQ(OpenMap(), GetParam().firstResult);

    for (const Ticks interval : std::initializer_list<Ticks>{20min, 2h, days(1), days(5), days(7)}) {
        // Stops a minute short of the interval, where nothing may come yet, and then adds that
        // minute. After the second request, for example, 1h 59min brings none and 2h brings the
        // third.
        SkipWallTime(interval - 1min);
        EXPECT_EQ(OpenMap(), "");
        SkipWallTime(1min);
        EXPECT_EQ(OpenMap(), GetParam().laterResults);
    }

    SkipWallTime(days(400));
    EXPECT_EQ(OpenMap(), "");
    EXPECT_THAT(device.openedLinks, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RatingByStore,
                         Values(StoreCase{"GooglePlay", "NativeOk", "SelectedNotNow"},
                                StoreCase{"Samsung", "SelectedNotNow", "SelectedNotNow"},
                                StoreCase{"AppStoreSchool", "NativeError", "NativeError"}),
                         [](const auto& info) { return info.param.store; });

/// A store, and the start of its review page's address if it has one.
class ReviewPage : public RatingTest, public WithParamInterface<std::pair<const char*, std::string>> {};

TEST_P(ReviewPage, IsOpenedOnceAndThenThePlayerIsLeftInPeace) {
    const auto& [store, prefix] = GetParam();
    // Pretends that one request was already made. Google Play's first would be the native review,
    // which has no button to tap; from the second on the dialog comes.
    RateUsUserPreferences::SetLastRateUsRequestNumber(1);
    BootFor(store);
    Finish({true, true, true});

    EXPECT_EQ(OpenMap("rating.rate"), "SelectedOk");
    EXPECT_THAT(EventNames(), Contains("RateUsLinkClicked"));
    SkipWallTime(2h);
    // The request is still recorded when it falls due, but it ends without a dialog, so the page
    // is opened just once in all.
    EXPECT_EQ(OpenMap("rating.rate"), "NotRequired");

    // A store without a page still records the answer and the click, but logs an error instead of
    // opening a link.
    if (prefix.empty()) {
        EXPECT_THAT(device.openedLinks, IsEmpty());
        EXPECT_THAT(log.TakeErrors(), ElementsAre("[ParentsSectionLinkOpener]: unsupported game build type."));
    } else {
        EXPECT_THAT(device.openedLinks, ElementsAre(prefix + "example.ondrel.grumkinmath"));
    }
}

INSTANTIATE_TEST_SUITE_P(, ReviewPage,
                         Values(std::pair("GooglePlay", "market://details?id="),
                                std::pair("Huawei", "appmarket://details?id="), std::pair("OneStore", "")),
                         [](const auto& info) { return info.param.first; });

TEST_F(RatingTest, ItTakesThreeWinsInARowAndAStoresErrorStillCounts) {
    review->launchError = ReviewErrorCode::ErrorLaunchingFlow;
    BootFor("GooglePlay");

    // The loss breaks the row, so only the last two wins count and one more is needed to make
    // three.
    Finish({true, true, false, true, true});
    EXPECT_EQ(OpenMap(), "");
    Finish({true});
    EXPECT_EQ(OpenMap(), "NativeError");

    EXPECT_THAT(ReadJournal(device.DataFolder() / "errors.jsonl").at(0).dump(),
                HasSubstr("[RateUs]: Failed to launch review flow with: 'ErrorLaunchingFlow'."));
    // The failed launch counts as a request, so another visit straight away has to wait out the
    // interval.
    EXPECT_EQ(OpenMap(), "");

    RateUsUserPreferences::ResetState();
    // Resetting the stored state lifts the wait at once and asks for no new wins.
    EXPECT_EQ(OpenMap(), "SelectedNotNow");
}

TEST_F(RatingTest, AnUnreadableNumberAndDateStartTheScheduleAgain) {
    using namespace RateUsUserPreferences;
    KeyValueStore& store = KeyValueStore::Current();
    // The number is stored under an encrypted key and the date under its plain name, so each has
    // to be written in its own way to be found. Both are unreadable and are reported, and the
    // request then counts as the first.
    store.SetString(Ondrel::Player::EncryptedPreferencesDecorator::EncryptKey(LastRateUsRequestNumberKeyName), "?");
    store.SetString(LastRateUsRequestDateKeyName, "last week");
    BootFor("GooglePlay");
    Finish({true, true, true});

    EXPECT_EQ(OpenMap(), "NativeOk");

    EXPECT_THAT(log.Messages(), Contains(StartsWith("Report exception.")).Times(2));
    EXPECT_EQ(LastRateUsRequestNumber(), 1);
}

} // namespace
} // namespace Testing

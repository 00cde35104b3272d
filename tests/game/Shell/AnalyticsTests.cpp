/*
 * Sends one event from each of four groups to a recording service and compares the whole list as
 * text. The order of the calls is the order of the expected strings, so a new call needs its
 * string at the same place.
 */
#include "game/App/Analytics/GameAnalytics.h"
#include "tests/support/Services/Recorders.h"

#include <gmock/gmock.h>

namespace Vastrum::Zephrane::App {
namespace {

TEST(GameAnalytics, PropertiesComeInTheOrderAndFormThatTheReportsExpect) {
    using namespace Ondrel::Areas::Rating;
    using namespace Ondrel::KeltorMath;
    Testing::AnalyticsRecorder service;

    // The call passes no boss flag, so isBossLevel=True has to be derived from level 60 itself.
    const Level boss(LevelId(SectionId{"Division"}, 60));
    LevelsAnalytics::LevelCompleted(service, boss, 10, 4, 12.5s, LevelStatus::CompletedUnsuccessfully, 3);
    WorkflowAnalytics::RateUsRequested(service, RateUsDialogType::Custom, RateUsRequestResult::SelectedOk, "");
    // The source property is JSON text, so the quote in the error name must come out escaped.
    // Duration is written there as a quoted string, the other numbers bare.
    PlatformServicesAnalytics::ActionAttemptFailed(service, "SignIn", 1.5s, 2, "Odd\"Error", 401);
    AndroidAnalytics::InstallReffererInfo(service, "friend", 100, 200, false);

    EXPECT_THAT(
        service.events,
        testing::ElementsAre(
            "LevelCompleted: sectionName=Division, levelId=60, isBossLevel=True, numberOfTotalMonsters=10, "
            "numberOfDefeatedMonsters=4, duration=12.5, levelStatus=CompletedUnsuccessfully, numberOfMistakes=3",
            "RateUsRequested: result=SelectedOk, dialogType=Custom, context=",
            "Action: group=PlatformCoreService, action=SignIn, "
            R"(source={"attemptNumber":2,"exceptionName":"Odd\"Error","errorCode":401,"duration":"1.5"})",
            "InstallReffererInfo: installReferrer=friend, referrerClickTimestampSeconds=100, "
            "installBeginTimestampSeconds=200, googlePlayInstant=False"));
}

} // namespace
} // namespace Vastrum::Zephrane::App

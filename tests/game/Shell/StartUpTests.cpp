/*
 * Runs the start of the game under different configurations, stored values and server answers, and
 * checks what is sent, stored and shown. Tests that need just the result call Boot, while those
 * that look at the stages on the way call Launch and then advance the time or the network
 * themselves. Configuration and stored values have to be in place before either call. A loopback
 * server stands in for the platform services and can answer, fail or stay silent. The last two
 * suites repeat one test for several configurations.
 */
#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "core/LogsViewer/Reporter.h"
#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/App/State/GameSettings.h"
#include "game/App/UI/Helpers/DevelopmentModeObject.h"
#include "game/Scenes/StartUp/NewInstallationDetector.h"
#include "tests/support/Device/FakeAndroid.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Network/LoopbackServer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
namespace Installation = Ondrel::MirrowfenGame::GameSettings::App;

class StartUpTest : public GameTest {
public:
    // The address is pasted into the JSON as it is, so it must not contain characters that need
    // escaping.
    void UsePlatformServicesAt(const std::string& url) {
        Configure(R"({"endpoints": {"platformServices": ")" + url + R"("}})");
    }

    static double GameTime() { return Time::Now().count(); }
};

TEST_F(StartUpTest, AFirstRunSendsItsEventsInOrderRecordsItselfAndReachesHome) {
    Configure(R"({"version": "2.3.4.5"})");
    Screen::Current().refreshRate = 120;

    Boot();

    std::vector<std::string> events = EventNames();
    // Looks at the first five events and ignores later ones. With fewer than five, resize adds
    // empty names and the comparison fails.
    events.resize(5);
    EXPECT_THAT(events,
                ElementsAre("AppOpened", "ApplicationInstalled", "Action", "Action", "RemoteConfigLoadedOnStart"));
    EXPECT_THAT(Events(),
                Contains(MatchesRegex("RemoteConfigLoadedOnStart: wasLoadedBeforeMainScene=True, "
                                      "durationInSeconds=.*, platformServicesState=Initialized, isSignedIn=True")));
    EXPECT_LT(GameTime(), 1) << "without an endpoint, nothing is waited for";
    EXPECT_EQ(Installation::InstallAppVersion().ToString(), "2.3.4.5");
    // The stored moment has a time of day, so it is cut down to the day before it is compared.
    EXPECT_EQ(floor<std::chrono::days>(Installation::InstallDate()), StartDate);
    EXPECT_EQ(Application::Current().targetFrameRate, 120);
    EXPECT_FALSE(Reporter::IsErrorNotifioncationsEnabled());
    EXPECT_TRUE(Find<Reporter>().ShowOnlyForHomeScreen());

    Settle();
    // A new player has no earlier version to compare with, so neither the news nor the bell that
    // reopens it is shown.
    EXPECT_FALSE(Sees("UpdateDialog"));
    EXPECT_FALSE(Sees("bell"));
}

TEST_F(StartUpTest, ASecondRunKeepsProgressThoughTheFirstWasKilled) {
    // The earlier run ends without Quit, so the win must have been written when it happened and
    // not on leaving.
    PlayEarlierRun([&] {
        Boot();
        SectionNamed("Division").MarkCurrentLevelAsCompleted();
    });
    // Two days later, an install date that was wrongly written again would differ from StartDate.
    SkipWallTime(48h);

    Boot();

    EXPECT_EQ(SectionNamed("Division").NumberOfCompletedLevels(), 1);
    EXPECT_EQ(SectionNamed("Division").SelectedLevel().Value().Id().Id(), 2);
    EXPECT_THAT(EventNames(), AllOf(Contains("AppOpened"), Not(Contains("ApplicationInstalled"))));
    EXPECT_EQ(floor<std::chrono::days>(Installation::InstallDate()), StartDate);
}

TEST_F(StartUpTest, OnlyTheStoresOwnDevicesCountAsItsTestLab) {
    using Ondrel::Core::Store;
    using Vastrum::Zephrane::Scenes::StartUp::NewInstallationDetector::IsGooglePlayTestLab;
    EXPECT_FALSE(IsGooglePlayTestLab({.store = Store::GooglePlay})) << "a desktop has no such setting";

    const auto android = FakeAndroid::Install();
    // The word true counts in upper or lower case, but 1 does not.
    for (const auto& [setting, isLab] : {std::pair{"TRUE", true}, {"1", false}, {"true", true}}) {
        android->systemSettings["firebase.test.lab"] = setting;
        EXPECT_EQ(IsGooglePlayTestLab({.store = Store::GooglePlay}), isLab) << setting;
    }
    // The setting is still "true" from the last round, so it is the store alone that makes the
    // answer false.
    EXPECT_FALSE(IsGooglePlayTestLab({.store = Store::Amazon}));
}

TEST_F(StartUpTest, OfflineTheHomeScreenOpensAfterTheBoundedWaits) {
    LoopbackServer server;
    server.Answer("/v1/initialize", {HttpAnswer::Silence()});
    UsePlatformServicesAt(server.Url());
    Launch();
    // At 6.5 s the waits are not yet over, so the loading screen must still be up.
    Run(6.5s);
    EXPECT_TRUE(Sees("StartUp.LoadingScreen"));

    WaitForScene(Content::Keys::Home);

    // The waits come one after another: 5, 2 and 0.5 s make 7.5 s, so Home has to open between 7
    // and 8 s.
    EXPECT_NEAR(GameTime(), 5 + 2 + 0.5, 0.5);
    EXPECT_THAT(Events(), Contains(AllOf(HasSubstr("wasLoadedBeforeMainScene=False"), EndsWith("isSignedIn=False"))));
    EXPECT_FALSE(Sees("StartUp.LoadingScreen"));
}

TEST_F(StartUpTest, AFetchThatFailsEndsItsWaitAtOnce) {
    LoopbackServer server;
    server.Answer("/v1/initialize", {{.body = "{}"}});
    server.Answer("/v1/sign-in", {{.body = R"({"accessToken": "token"})"}});
    // Initialization and sign-in succeed and the fetch alone fails, so the event below says signed
    // in but not loaded.
    server.Answer("/v1/config", {{.status = 500}});
    UsePlatformServicesAt(server.Url());
    Launch();

    RunNetworkUntil([] { return SceneName() == "LoadingProgressScene"; });
    WaitForScene(Content::Keys::Home);

    EXPECT_THAT(Events(), Contains(AllOf(HasSubstr("wasLoadedBeforeMainScene=False"), EndsWith("isSignedIn=True"))));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("RequestFailedError")));
}

TEST_F(StartUpTest, RemoteSettingsThatComeAfterTheHomeScreenStillApply) {
    LoopbackServer server;
    server.Answer("/v1/initialize", {{.status = 503}});
    server.Answer("/v1/sign-in", {{.body = R"({"accessToken": "token"})"}});
    server.Answer("/v1/config", {{.body = R"({"environmentId": "e", "assignmentId": "a", "settings": {}})"}});
    UsePlatformServicesAt(server.Url());
    Boot();
    // The first initialization was refused, so the home screen has opened without the remote
    // settings.
    EXPECT_THAT(EventNames(), Not(Contains("RemoteConfigApplied")));

    // Replaces the refusal while the game is running. The game must try again by itself, as
    // nothing here asks it to.
    server.Answer("/v1/initialize", {{.body = "{}"}});
    // The predicate also steps the game, so that frames pass while the network is being served.
    RunNetworkUntil([&] {
        Step();
        return std::ranges::count(EventNames(), "RemoteConfigApplied") > 0;
    });

    // The number of failed tries is not fixed, so each logged error is checked and not their
    // count.
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("ServicesInitializationError")));
}

TEST_F(StartUpTest, ATesterChoosesTheEnvironmentAndEvenCancellingKeepsTheChoice) {
    LoopbackServer server;
    server.Answer("/v1/initialize", {HttpAnswer::Silence()});
    UsePlatformServicesAt(server.Url());
    // Adds to the configuration and keeps the endpoint set just before, as the request below still
    // reaches the server.
    Configure(R"({"releaseType": "Staging"})");
    Launch();
    Settle();
    auto& environments = Find<UI::Dropdown>();
    EXPECT_EQ(environments.SelectedText(), "<b>staging</b>");

    // The choice is followed by closing the dialog, not by confirming it, and must count all the
    // same.
    Choose(environments, "pre-release");
    Tap("close");
    Settle();
    RunNetworkUntil([&] { return !server.Requests().empty(); });

    // The front request is the first one the server received, so nothing was sent earlier under
    // the preselected environment.
    EXPECT_THAT(server.Requests().front().body, HasSubstr(R"("environmentName":"pre-release")"));
    EXPECT_TRUE(Reporter::IsErrorNotifioncationsEnabled());
}

TEST_F(StartUpTest, UnreadableValuesAreReportedAndEveryOtherValueIsKept) {
    using namespace Ondrel::Player::StoredSettingsUtility;
    // The game looks values up under encrypted keys. Encrypting the key here puts plain garbage
    // exactly where it will be read.
    const auto hidden = Ondrel::Player::EncryptedPreferencesDecorator::EncryptKey;
    KeyValueStore& store = KeyValueStore::Current();
    Installation::SetIsNewInstall(false);
    StoreProgress("Mixed20", 12);
    store.SetString(hidden("App.Sections.Addition20"), "garbage");
    // These two are properly encrypted, so the failure comes later: one has text where a number
    // belongs, the other is JSON that breaks off.
    WriteEncryptedText("App.Sections.Mixed1000", R"({"NumberOfCompletedLevels":"many"})");
    WriteEncryptedText("App.Sections.Subtraction", R"({"NormalState":)");
    store.SetString(hidden("App.SelectedLocaleCode"), "garbage");
    store.SetString(hidden("App.InstallVersionCode"), "garbage");
    store.SetString("App.InstallDate", "yesterday");

    Boot();

    // Six bad values were stored: three sections, the locale, the install version and the install
    // date. Each is reported once, and none stops the start.
    EXPECT_THAT(log.Messages(), Contains(StartsWith("Report exception.")).Times(6));
    EXPECT_EQ(SectionNamed("Addition20").NumberOfCompletedLevels(), 0);
    EXPECT_EQ(SectionNamed("Mixed20").NumberOfCompletedLevels(), 12);
    // The unreadable text stays in the store until new progress replaces it, as the win below
    // does.
    EXPECT_EQ(store.GetString(hidden("App.Sections.Addition20")), "garbage");

    SectionNamed("Addition20").MarkCurrentLevelAsCompleted();
    EXPECT_EQ(ReadEncryptedText("App.Sections.Addition20", ""), R"({"NumberOfCompletedLevels":1})");
}

// The settings are passed to Configure, and the cause is a part of the one error that must be
// logged.
struct Fault {
    const char* settings;
    const char* cause;
};

class FailedStartUp : public GameTest, public WithParamInterface<Fault> {};

TEST_P(FailedStartUp, SaysSoLogsTheCauseAndEndsWithAFailure) {
    Configure(GetParam().settings);

    Launch();
    Settle();

    EXPECT_THAT(VisibleTexts(), ElementsAre(HasSubstr("could not start")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(GetParam().cause)));
    // The failing status is set before the player taps the message, so it does not depend on how
    // the game is left.
    EXPECT_NE(Application::Current().exitStatus, 0);

    Tap("StartUpFailure");
    EXPECT_TRUE(Application::Current().IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(StartUp, FailedStartUp,
                         Values(Fault{R"({"store": "Corner shop"})", "Corner shop"},
                                Fault{R"({"cipherKey": "short"})", "cipherKey"},
                                Fault{R"({"remoteConfigEnvironments": []})", "no matching element"}));

class BuildOfType : public GameTest, public WithParamInterface<std::string> {};

TEST_P(BuildOfType, AsksForNoEnvironmentAndShowsDevelopmentObjectsOnlyOutsideProduction) {
    const bool isShown = GetParam() != "Production";
    Configure(R"({"releaseType": ")" + GetParam() + R"("})");
    // Nothing here answers a dialog, so a build of this type that asked for an environment would
    // hold up the start.
    Boot();
    SceneObject& tools = Scenes::Active().AddChild("Tools");
    // Starts in the opposite of the expected state, so that the component has to change it for the
    // test to pass.
    tools.SetActive(!isShown);

    // The component sits on a separate, active object, because tools itself begins inactive when
    // it is due to be shown.
    Scenes::Active().AddChild("Switch").Add<DevelopmentModeObject>().developmentObject = tools;
    Step();

    EXPECT_EQ(tools.IsActive(), isShown);
}

INSTANTIATE_TEST_SUITE_P(StartUp, BuildOfType, Values("Production", "PreRelease"));

} // namespace
} // namespace Testing

/*
 * Runs the game against a local server and checks how remote settings are fetched, applied, kept
 * and refused. The fixture points the game at the server and answers the initialize and sign-in
 * calls; each test supplies the answer for the settings themselves. BootUntilFetched plays the
 * start until that answer has been handled, and FetchAgain asks once more within the same run.
 * Results show in the typed properties, the RemoteConfigApplied event and the stored time of the
 * last update.
 */
#include "content/Keys.h"
#include "engine/Device/Device.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/App/Configuration/RemoteConfigService.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Network/LoopbackServer.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using namespace Ondrel::App::Configuration;
using namespace Ondrel::Keltor::Configuration;

class RemoteSettingsTest : public GameTest {
protected:
    RemoteSettingsTest() {
        // The address must be configured before the game launches. The server is a member, so it
        // is already running when this body asks for its address.
        Configure(R"({"endpoints": {"platformServices": ")" + server.Url() + R"("}})");
        server.Answer("/v1/initialize", {{.body = "{}"}});
        server.Answer("/v1/sign-in", {SignedIn});
    }

    static HttpAnswer Settings(const std::string& json) {
        // The text is pasted in unchecked, so a test can also pass settings that are not an object
        // or not valid JSON.
        return {.body = R"({"environmentId": "env", "assignmentId": "group-a", "settings": )" + json + "}"};
    }

    /// Game time waits for the network, so that start-up never gives up on it.
    void BootUntilFetched() {
        Launch();
        RunNetworkUntil([&] { return Count("RemoteConfigLoadedOnStart") > 0; });
        WaitForScene("Home");
    }

    // Waits for the fetch to end and passes its failure on as an exception, which the test with
    // garbage answers relies on.
    void FetchAgain() const { AwaitNetwork(TheGame().RemoteConfigService().InitializeAndFetchConfig({})); }
    std::ptrdiff_t Count(const std::string& event) const { return std::ranges::count(EventNames(), event); }
    static const BetaClubRemoteConfig& Club() { return TheGame().RemoteConfig().BetaClub(); }

    static inline const HttpAnswer SignedIn{.body = R"({"accessToken": "token"})"};
    LoopbackServer server;
};

TEST_F(RemoteSettingsTest, AnAnswerIsAppliedAndReportedWithItsChangesAndExperiments) {
    server.Answer("/v1/config", {Settings(R"({
        "BetaTesters.Enabled": true, "BetaTesters.NumberOfLevelsToShowAfter": 7, "Other.colour": "red",
        "ZZExperiment.colour": "blue", "ZZExperiment.size": "", "ZZExperiment.none": null,
        "ZZExperiment.ZZExperiment.count": 3, "ZZExperiment.speed": 5})")});
    // Declared before the start, so the setting is a known property with a default of 1 when the
    // answer comes.
    const RemoteConfigIntProperty experiment("ZZExperiment.speed", 1);

    BootUntilFetched();

    EXPECT_TRUE(Club().IsEnabled().Value());
    // Known properties that differ from their defaults come first, then the other experiments,
    // with dots turned into underscores. NumberOfLevelsToShowAfter is left out because 7 is its
    // default, Other.colour because it is neither known nor an experiment, and the empty and null
    // experiments because they hold no value.
    EXPECT_THAT(Events(), Contains("RemoteConfigApplied: assignmentId=group-a, environmentId=env, "
                                   "environmentName=production, ZZExperiment_speed=5, BetaTesters_Enabled=True, "
                                   "ZZExperiment_colour=blue, ZZExperiment_ZZExperiment_count=3"));

    // The ordered kind of JSON keeps the members as they were sent, so that the "app" part can be
    // compared as text.
    const auto request = nlohmann::ordered_json::parse(server.Requests().back().body);
    EXPECT_EQ(request["userId"], Ondrel::Core::GameHost::Instance().GetApplicationInfo().installId.ToString());
    EXPECT_EQ(request["environmentId"], TheGame().RemoteConfig().Environment().environmentId);
    EXPECT_EQ(request["app"].dump(), R"({"build_version_code":1000000,"identifier":"example.ondrel.grumkinmath",)"
                                     R"("build_type":"GooglePlay","install_version_code":1000000,)"
                                     R"("install_date":20260601})");

    // Sets the clock to exactly 26:03:04 after the last update, however long the start took. The
    // dump shows hours within the day, so 26 reads as 02.
    SkipWallTime(RemoteConfigService::LastUpdateTime() - Clock::UtcNow() + 26h + 3min + 4s);
    EXPECT_THAT(RemoteConfigRegistryExtensions::DumpAllSettings(RemoteConfigRegistry::Instance(), {"name", "id"}),
                StartsWith("EnvironmentId: id\nEnvironmentName: name\nElapsed Time from Last Update From Server: "
                           "02:03:04.\n\nZZExperiment.speed: 5\nBetaTesters.Enabled: True\n"));
}

TEST_F(RemoteSettingsTest, TheLastAnswerHoldsInARunWithoutANetwork) {
    server.Answer("/v1/config", {Settings(R"({"BetaTesters.ApiEndpoint": "https://other.example/"})")});
    PlayEarlierRun([&] { BootUntilFetched(); });
    Device::Current().isNetworkReachable = false;

    Boot();

    EXPECT_EQ(Club().GetApiEndpointUrl(), "https://other.example/");
    // Settings kept from the earlier run take effect without being reported as applied again.
    EXPECT_EQ(Count("RemoteConfigApplied"), 0);
}

TEST_F(RemoteSettingsTest, AnUnreadableUpdateTimeIsReportedAndTheNextAnswerReplacesIt) {
    server.Answer("/v1/config", {Settings("{}")});
    BootUntilFetched();
    KeyValueStore::Current().SetString(RemoteConfigService::LastUpdateTimeKeyName, "teatime");

    // An unreadable time reads as the earliest possible date, and this read makes the one report
    // expected below.
    EXPECT_EQ(RemoteConfigService::LastUpdateTime(), MinDateTime);
    FetchAgain();

    EXPECT_GE(RemoteConfigService::LastUpdateTime(), StartDate);
    EXPECT_THAT(log.Messages(), Contains(StartsWith("Report exception.")).Times(1));
}

TEST_F(RemoteSettingsTest, GarbageLeavesTheSettingsAsTheyWere) {
    server.Answer("/v1/config", {Settings(R"({"BetaTesters.NumberOfLevelsToShowAfter": 2})")});
    BootUntilFetched();
    const DateTime applied = RemoteConfigService::LastUpdateTime();

    const HttpAnswer toAFile{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    // The answers range from text that is not JSON, through JSON of the wrong shape, a bad UTF-8
    // byte and very deep nesting, to a failed status and a redirect to a file. The last one is
    // well formed and would set 3, but its 40,000-character value gets the whole answer refused.
    // So an answer is taken whole or not at all, and the 2 from the start stays.
    for (const HttpAnswer& garbage : {HttpAnswer{.body = "<html>"}, HttpAnswer{.body = ""}, HttpAnswer{.body = "[1]"},
                                      HttpAnswer{.body = std::string(100'000, '[')}, HttpAnswer{.status = 500},
                                      Settings("7"), Settings("{\"ZZExperiment.a\": \"\xFF\"}"), toAFile,
                                      Settings(R"({"BetaTesters.NumberOfLevelsToShowAfter": 3, "ZZExperiment.a": ")" +
                                               std::string(40'000, 'a') + "\"}")}) {
        SCOPED_TRACE(garbage.body.substr(0, 80));
        server.Answer("/v1/config", {garbage});

        EXPECT_ANY_THROW(FetchAgain());

        EXPECT_EQ(Club().NumberOfLevelsToShowAfter().Value(), 2);
        EXPECT_EQ(RemoteConfigService::LastUpdateTime(), applied);
        EXPECT_EQ(Count("RemoteConfigApplied"), 1);
    }
}

TEST_F(RemoteSettingsTest, ASilentServerHoldsUpNeitherTheStartNorPlayAndChangesNothing) {
    server.Answer("/v1/config", {HttpAnswer::Silence()});
    Launch();
    // Goes on only once the request has reached the server, so the game really is waiting for an
    // answer while it is played.
    RunNetworkUntil([&] { return std::ranges::count(server.Requests(), "/v1/config", &HttpRequest::path) == 1; });
    WaitForScene(Content::Keys::Home);
    Tap("Subtraction20");
    WaitForScene(SectionNamed("Subtraction20").Config().mapSceneReference.key);

    EXPECT_EQ(Count("RemoteConfigApplied"), 0);
    EXPECT_FALSE(Club().IsEnabled().Value());
    EXPECT_EQ(Club().NumberOfLevelsToShowAfter().Value(), 7);
    log.TakeErrors();
}

TEST_F(RemoteSettingsTest, ASettingOfTheWrongTypeOrAnUnknownMemberGoesBackToItsDefault) {
    using Ondrel::Core::Store;
    server.Answer("/v1/config", {Settings(R"({"BetaTesters.NumberOfLevelsToShowAfter": 2, "Shop": "Amazon"})")});
    BootUntilFetched();
    // Made after the fetch, the property still picks up the value already applied. Subscribing
    // passes on that current value at once, which is why Amazon is heard first.
    const RemoteConfigEnumProperty<Store> shop("Shop", Store::Huawei);
    std::vector<Store> heard;
    const Subscription listening = shop.Subscribe([&](Store store) { heard.push_back(store); });

    // A number given as text and a store in the wrong case are both refused. The settings go back
    // to their defaults, 7 and Huawei, not to the 2 and Amazon of the answer before.
    server.Answer("/v1/config", {Settings(R"({"BetaTesters.NumberOfLevelsToShowAfter": "2", "Shop": "amazon"})")});
    FetchAgain();

    EXPECT_THAT(heard, ElementsAre(Store::Amazon, Store::Huawei));
    EXPECT_THAT(Events().back(), EndsWith("BetaTesters_NumberOfLevelsToShowAfter=7, Shop=Huawei"));
    EXPECT_THAT(log.Messages(), Contains(AllOf(StartsWith("Report exception."), HasSubstr("amazon"))).Times(1));
}

TEST_F(RemoteSettingsTest, SigningInIsTriedAtGrowingIntervalsAndTheLateAnswerApplies) {
    // The answers are used up in turn, one for each sign-in that reaches the server: two failures
    // and then a success.
    server.Answer("/v1/sign-in", {{.status = 401}, {.status = 503}, SignedIn});
    server.Answer("/v1/config", {Settings(R"({"BetaTesters.Enabled": true})")});
    const auto attempts = [&] { return std::ranges::count(server.Requests(), "/v1/sign-in", &HttpRequest::path); };
    const auto awaitEvent = [&](const std::string& text) {
        RunNetworkUntil([&] { return Value(Events(), Contains(HasSubstr(text))); });
    };
    Launch();
    awaitEvent(R"({"attemptNumber":1,"exceptionName":"AuthenticationException","errorCode":0,)");

    Run(2.1s);
    awaitEvent(R"({"attemptNumber":2,"exceptionName":"RequestFailedException","errorCode":503,)");

    // The third attempt, 15 seconds on, is skipped for want of a network; the fourth comes 30 seconds after that.
    Device::Current().isNetworkReachable = false;
    Run(16s);
    Device::Current().isNetworkReachable = true;
    // 16 and 28 seconds make 44, just short of the 45 at which the fourth attempt is due. The 2
    // seconds further down carry the clock past it.
    Run(28s);
    EXPECT_EQ(attempts(), 2);
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_FALSE(Club().IsEnabled().Value());

    Run(2s);
    awaitEvent("RemoteConfigApplied");
    EXPECT_TRUE(Club().IsEnabled().Value());
    // The skipped attempt uses up a number, so the third sign-in the server sees is attempt 4.
    EXPECT_THAT(Events(), Contains(HasSubstr(R"({"attemptNumber":4,"duration")")));
    log.TakeErrors();
}

} // namespace
} // namespace Testing

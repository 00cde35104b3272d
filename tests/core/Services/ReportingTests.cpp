#include "core/Analytics/AnalyticsServices.h"
#include "core/Analytics/AppAnalyticsExtensions.h"
#include "core/App/AppInfoSettings.h"
#include "core/CloudAnalytics/CloudAnalyticsService.h"
#include "core/Diagnostics/DiagnosticsService.h"
#include "core/Hosting/LifeTimeService.h"
#include "engine/Device/Device.h"
#include "engine/Hosted/CloudAnalytics.h"
#include "tests/support/Device/TestDevice.h"
#include "tests/support/Network/Journal.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Services/Recorders.h"

namespace Ondrel::Core {
namespace {

using namespace Analytics;
using namespace Diagnostics;
using CloudAnalytics::CloudAnalyticsService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Reporting : public Testing::SceneTest {
protected:
    auto Journal(const char* name) const { return Testing::ReadJournal(device.DataFolder() / name); }

    Testing::TestDevice device;
    Testing::AnalyticsRecorder recorder;
    BuildInfo build{ReleaseType::Staging, Store::GooglePlay, {1, 2, 3, 4}};
    ApplicationInfo app{ApplicationName::KeltorGame, {*Guid::Parse("01234567-89ab-cdef-0123-456789abcdef")}};
};

TEST_F(Reporting, PropertiesAreInvariantTextsInTheOrderOfTheirFirstSetting) {
    AnalyticsEventProperties bag;
    bag.Set("a", "1").Set("flag", true).Set("float", 0.1f).Set("when", MinDateTime).Set("store", Store::Huawei);
    bag.Set("a", "literal").AddFromDictionary({{"flag", "again"}, {"new", ""}});

    const auto otherId = AnalyticsEventProperties().ToDictionary().At("CustomEventId");
    EXPECT_THAT(bag.ToDictionary(),
                ElementsAre(Pair("CustomEventId", testing::Ne(otherId)), Pair("a", "literal"), Pair("flag", "again"),
                            Pair("float", "0.1"), Pair("when", "0001-01-01 00:00:00.000"), Pair("store", "Huawei"),
                            Pair("new", "")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("already a part of the dictionary")));
}

TEST_F(Reporting, AnEventReachesTheLogAndBothJournals) {
    const auto clock = Clock::Replace([] { return DateTime(1h); });
    Device::Current().platform = RuntimePlatform::Android;
    CloudAnalyticsService::AddOptionsToCatalogue();
    const auto cloud = std::make_shared<CloudAnalyticsService>(build, app);
    Await(cloud->StartAsync({}));
    AnalyticsServices all(
        {std::make_shared<DebugLogAnalyticsService>(), std::make_shared<CrashReportingAnalyticsService>(), cloud});
    all.TrackEvent("Won", AnalyticsEventProperties::CreateFrom({{"level", "3"}, {"CustomEventId", "id"}}));

    EXPECT_THAT(log.Messages(), ElementsAre("[CloudAnalytics.Initialize] loadConfiugrationFromJson: True",
                                            "[CloudAnalytics.Initialize] cloud analytics app created",
                                            "[CloudAnalyticsInitializer]->Start",
                                            "[1970-01-01 01:00:00.000] [Won]: CustomEventId: id, level: 3"));
    EXPECT_EQ(Journal("events.jsonl").at(0).dump(),
              R"({"time":"1970-01-01T01:00:00Z","name":"Won","properties":{"CustomEventId":"id","level":"3"}})");
    EXPECT_EQ(Journal("analytics.jsonl").at(0)["projectId"], "grumkin-math-development");
    EXPECT_EQ(Journal("analytics.jsonl").at(0)["userId"], app.installId.ToString());
}

TEST_F(Reporting, TheCloudBackendNeedsItsOptionsOnlyOnAndroidAndNeverFailsToStart) {
    CloudAnalyticsService cloud(build, app);
    Device::Current().platform = RuntimePlatform::Android;
    Await(cloud.StartAsync({}));
    cloud.TrackEvent("Dropped", {});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cloud-services-development")));

    Device::Current().platform = RuntimePlatform::Linux;
    Await(cloud.StartAsync({}));
    cloud.TrackEvent("Kept", {});
    EXPECT_EQ(Journal("analytics.jsonl").at(0)["name"], "Kept");
}

TEST_F(Reporting, ABackendThatFailsStopsTheWalk) {
    struct Failing : IAnalyticsService {
        void TrackEvent(const std::string&, const AnalyticsEventProperties&) override { throw Error("down"); }
    };
    const auto before = std::make_shared<Testing::AnalyticsRecorder>();
    const auto after = std::make_shared<Testing::AnalyticsRecorder>();
    AnalyticsServices all({before, std::make_shared<Failing>(), after});
    EXPECT_THROW(all.TrackEvent("Event", {}), Error);
    EXPECT_EQ(before->events.size(), 1);
    EXPECT_TRUE(after->events.empty());
}

TEST_F(Reporting, AReportCarriesTheLatestTwentyLinesOfTheLog) {
    const auto latest = std::make_shared<LatestDebugLogMessagesService>();
    Await(latest->StartAsync({}));
    DiagnosticsService all(
        {std::make_shared<DebugLogDiagnisticService>(), std::make_shared<CrashReportingDiagnosticsService>(latest)});
    for (int number = 1; number <= 24; ++number)
        Log::Write({LogType::Warning, std::to_string(number), "S"});
    all.Report(std::runtime_error("Boom"), {{"b", "2"}, {"a", "1"}});
    Log::Exception(std::runtime_error("Unhandled"));
    log.TakeErrors();

    const auto reports = Journal("errors.jsonl");
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0]["properties"].dump(), R"({"b":"2","a":"1"})");
    const std::string attached = reports[0]["attachments"][0]["text"];
    EXPECT_THAT(attached, testing::StartsWith("[Warning]: 6 \n S\n[Warning]: 7 \n S\n"));
    EXPECT_THAT(attached, testing::EndsWith("[Log]: Report exception. Properties: b: 2, a: 1, "
                                            "Exception: std::runtime_error: Boom \n "));
    EXPECT_THAT(reports[1]["attachments"].dump(), HasSubstr("[Exception]: std::runtime_error: Unhandled"));
}

TEST_F(Reporting, TheAppsLifeIsReportedFromStartToStop) {
    LifeTimeService lifeTime(recorder, app, build);
    Await(lifeTime.StartAsync({}));
    Application::Current().pauseChanged.Emit(true);
    Application::Current().focusChanged.Emit(false);
    AppAnalyticsExtensions::ApplicationInstalled(recorder, false);
    AppAnalyticsExtensions::TrackActionEventEnd(recorder, "g", "a", "s", 1.5f);
    Await(lifeTime.StopAsync({}));
    Application::Current().pauseChanged.Emit(false);

    EXPECT_THAT(recorder.events,
                ElementsAre("AppOpened: installId=01234567-89ab-cdef-0123-456789abcdef, build_store=GooglePlay, "
                            "build_version=1.2.3.4, build_version_code=1020304",
                            "Action: group=App, action=Paused, source=True",
                            "Action: group=App, action=Focused, source=False",
                            "ApplicationInstalled: isTestLab=False, systemLanguage=English",
                            "Action: group=g, action=a, source=s, duration=1.5", "AppClosed"));
}

TEST_F(Reporting, TheDefaultHostHasTheBuildsSettingsAndALastingInstallId) {
    EXPECT_THROW(Await(GameHost::CreateDefaultHost({})), AssetError);
    EXPECT_FALSE(GameHost::HasInstance());

    AppInfoSettings::AddToCatalogue(AppInfoSettings::FromBuildConfig);
    const auto host = Await(GameHost::CreateDefaultHost({}));
    EXPECT_EQ(host.get(), &GameHost::Instance());
    EXPECT_EQ(host->GetBuildInfo().releaseType, ReleaseType::Production);
    EXPECT_NE(host->GetApplicationInfo().installId, ApplicationInstallId());
    EXPECT_EQ(Await(CrashReportingExtensions::GetInstallId()), host->GetApplicationInfo().installId);

    Application::Current().isEditor = true;
    EXPECT_EQ(Await(CrashReportingExtensions::GetInstallId()), ApplicationInstallId());
}

} // namespace
} // namespace Ondrel::Core

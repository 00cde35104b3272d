/*
 * Carries the remote settings from the server into the registered properties.
 * `InitializeAndFetchConfig` prepares the client, signs in and fetches; `ApplyRemoteSettings` lets
 * through only an answer of remote origin, stores the time and calls `OnSettingsUpdated`, which
 * reloads the properties and sends the changes to analytics along with the experiment entries.
 * Those last steps read the client's current configuration, not the answer handed in, so they
 * count on the client having taken it over by then. The update time lives in the stored settings,
 * from which the closing dump reads it back.
 */
#include "game/App/Configuration/RemoteConfigService.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Async/Combinators.h"
#include "engine/Base/Log.h"
#include "engine/Base/Strings.h"
#include "engine/Hosted/CrashReporting.h"
#include "engine/Hosted/RemoteConfigClient.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/State/GameSettings.h"
#include "game/App/State/StoredValue.h"

#include <nlohmann/json.hpp>

namespace Ondrel::Keltor::Configuration {

using App::Configuration::RemoteConfigRegistry;

/// What the server may know of the player in choosing settings: nothing.
struct UserAttributes {
    std::string ToString() const { return TypeName(typeid(*this)); }
    // An empty object rather than null, so the fetch is still handed a JSON object.
    static nlohmann::ordered_json ToJson() { return nlohmann::ordered_json::object(); }
};

/// What it may know of the build and the installation. The fields bear the names under which they are sent.
struct AppAttributes {
    int build_version_code;
    std::string identifier;
    std::string build_type;
    int install_version_code;
    int install_date;

    std::string ToString() const {
        return fmt::format("AppAttributes: build_version_code: {}, install_version_code: {}, install_date: {}, "
                           "build_type: {}, identifier: {}",
                           build_version_code, install_version_code, install_date, build_type, identifier);
    }

    // A list of pairs that each begin with a string becomes an object, not an array, and
    // `ordered_json` keeps the entries in the order written here.
    nlohmann::ordered_json ToJson() const {
        return {{"build_version_code", build_version_code},
                {"identifier", identifier},
                {"build_type", build_type},
                {"install_version_code", install_version_code},
                {"install_date", install_date}};
    }
};

namespace {

/// The digits yyyyMMdd.
int DayAsNumber(DateTime moment) {
    // The time of day is floored away first. For 9 April 2031, month and day give 4 * 100 + 9 =
    // 409, and the year adds 2031 * 10'000, which makes 20310409. Later days thus give larger
    // numbers.
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(moment));
    const auto monthAndDay = static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day());
    return static_cast<int>(date.year()) * 10'000 + static_cast<int>(monthAndDay);
}

AppAttributes DescribeApp(const Core::BuildInfo& build) {
    namespace Installation = MirrowfenGame::GameSettings::App;
    // Designated initialisers must follow the order in which the fields are declared, so moving a
    // field means moving its line here.
    return {.build_version_code = build.version.VersionCode(),
            .identifier = build.applicationIdentifier.value,
            .build_type = EnumName(build.store),
            .install_version_code = Installation::InstallAppVersion().VersionCode(),
            .install_date = DayAsNumber(Installation::InstallDate())};
}

/// As "hh:mm:ss", without whole days.
std::string TimeOfDayText(Ticks span) {
    // The remainder drops whole days: 26 h 3 min 5 s leaves 2 h 3 min 5 s and prints as 02:03:05.
    const std::chrono::hh_mm_ss time(span % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

RemoteConfigService::RemoteConfigService(
    std::shared_ptr<Scenes::StartUp::PlatformServicesProvider> platformServicesProvider,
    RemoteConfigEnvironment environment)
    : config(std::move(environment)), platformServicesProvider(std::move(platformServicesProvider)) {
    // `this->` matters: the parameter of the same name has been moved from and is null by now, so
    // testing it would throw for every caller.
    if (!this->platformServicesProvider)
        throw ArgumentNullError("platformServicesProvider");
}

DateTime RemoteConfigService::LastUpdateTime() {
    return ReadOrDefault(
        MinDateTime, [] { return Player::StoredSettingsUtility::ReadDateTime(LastUpdateTimeKeyName, MinDateTime); });
}

void RemoteConfigService::SetLastUpdateTime(DateTime utc) {
    Player::StoredSettingsUtility::WriteDateTime(LastUpdateTimeKeyName, utc);
}

// The token is handed only to the fetch, so a cancellation does not cut short the wait for the
// install id or the sign-in.
Task<> RemoteConfigService::InitializeAndFetchConfig(CancellationToken token) {
    const std::optional<Guid> installId = co_await CrashReporting::GetInstallId();
    TextMap unreportedChanges;
    // Brings the properties in line with what the client already holds. These changes are dropped,
    // so the report after the fetch lists only what differs from this point on.
    RemoteConfigRegistry::Instance().ReloadValuesForAllSettingsFromConfig(unreportedChanges);

    RemoteConfigClient& client = RemoteConfigClient::Current();
    client.SetCustomUserId(installId ? installId->ToString() : "");
    client.SetEnvironmentId(config.Environment().environmentId);
    co_await platformServicesProvider->InitializeAndSignInAnonymously();

    const AppAttributes app = DescribeApp(Core::GameHost::Instance().GetBuildInfo());
    const UserAttributes user;
    Log::Info("[RemoteConfig]: Start fetching configs.\n{}\n{}\n", app.ToString(), user.ToString());
    // If the awaited fetch throws, `ApplyRemoteSettings` is not reached, and neither the stored
    // time nor analytics hears of the attempt.
    ApplyRemoteSettings(co_await WithCancellation(client.Fetch(user.ToJson(), app.ToJson()), token));
}

void RemoteConfigService::ApplyRemoteSettings(const RuntimeConfig& configuration) const {
    // An answer of any other origin is no news from the server, so it must not renew the update
    // time or be reported as applied.
    if (configuration.Origin() != ConfigOrigin::Remote)
        return;
    Log::Info("[RemoteConfigReceivedFromServer]:\n{}",
              App::Configuration::RuntimeConfigExtensions::DumpAllSettings(configuration));
    // Stored before the dump below, which works out the elapsed time from it.
    SetLastUpdateTime(Clock::UtcNow());
    OnSettingsUpdated();
    Log::Info("[RemoteConfigSettings]:\n{}",
              RemoteConfigRegistryExtensions::DumpAllSettings(RemoteConfigRegistry::Instance(), config.Environment()));
}

void RemoteConfigService::OnSettingsUpdated() const {
    const RuntimeConfig& current = RemoteConfigClient::Current().AppConfig();
    TextMap properties{{"assignmentId", current.AssignmentId()},
                       {"environmentId", current.EnvironmentId()},
                       {"environmentName", config.Environment().environmentName}};
    // The reload goes first: the experiment step skips keys that are already there, so an entry
    // written by a changed property stands.
    RemoteConfigRegistry::Instance().ReloadValuesForAllSettingsFromConfig(properties);
    AddExperimentPropertiesToDictionary(properties);
    Vastrum::Zephrane::App::RemoteConfigAnalytics::RemoteConfigApplied(
        Core::Analytics::AnalyticsGameHostExtensions::Analytics(), properties);
}

void RemoteConfigService::AddExperimentPropertiesToDictionary(TextMap& dictionary) {
    const RuntimeConfig& current = RemoteConfigClient::Current().AppConfig();
    for (const auto& [name, value] : current.Content().items()) {
        if (!name.starts_with(ExperimentPropertyPrefixForRemoteConfig) || value.is_null())
            continue;
        // Turns "ZZExperiment.Foo" into "ZZExperiment_Foo", the same key that a property named
        // "ZZExperiment.Foo" writes when it changes.
        const std::string key =
            Strings::ReplaceAll(name, ExperimentPropertyPrefixForRemoteConfig, ExperimentPropertyPrefixForLogging);
        // A string is taken bare, without the quotes that JSON would put round it; any other kind
        // of value goes in as its JSON text.
        const std::string text = value.is_string() ? value.get<std::string>() : current.GetJson(name);
        if (!text.empty() && !dictionary.Contains(key))
            dictionary.Add(key, text);
    }
}

std::string RemoteConfigRegistryExtensions::DumpAllSettings(const RemoteConfigRegistry& registry,
                                                            const RemoteConfigEnvironment& environmentInfo) {
    std::string text =
        fmt::format("EnvironmentId: {}\nEnvironmentName: {}\nElapsed Time from Last Update From Server: {}.\n\n",
                    environmentInfo.environmentId, environmentInfo.environmentName,
                    TimeOfDayText(Clock::UtcNow() - RemoteConfigService::LastUpdateTime()));
    for (const auto* property : registry.Properties())
        text += property->ToString() + "\n";
    return text;
}

} // namespace Ondrel::Keltor::Configuration

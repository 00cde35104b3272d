/*
 * Fills the build's identity from the build configuration and converts it to and from BuildInfo.
 * The version is stored as text, checked when it is read and parsed again on each conversion.
 */
#include "core/App/AppInfoSettings.h"

#include "engine/Device/BuildConfig.h"

namespace Ondrel::Core {
namespace {

std::string ReadVersion(const JsonNode& setting) {
    const std::string text = setting.Text();
    try {
        return BuildVersion::Parse(text).ToString();
    } catch (const Error& error) {
        setting.Fail(error.what());
    }
}

} // namespace

AppInfoSettings AppInfoSettings::FromBuildConfig() {
    AppInfoSettings settings;
    settings.applicationName = BuildConfig::Get("applicationName").Enum<ApplicationName>();
    settings.releaseType = BuildConfig::Get("releaseType").Enum<ReleaseType>();
    settings.store = BuildConfig::Get("store").Enum<Store>();
    settings.version = ReadVersion(BuildConfig::Get("version"));
    settings.applicationIdentifier = BuildConfig::Text("applicationIdentifier");
    return settings;
}

BuildInfo AppInfoSettings::GetBuildInfo() const {
    // Throws while the version is empty, as it is in default-constructed settings.
    return {releaseType, store, BuildVersion::Parse(version), {applicationIdentifier}};
}

void AppInfoSettings::SetupFor(const BuildInfo& buildInfo) {
    releaseType = buildInfo.releaseType;
    store = buildInfo.store;
    version = buildInfo.version.ToString();
    applicationIdentifier = buildInfo.applicationIdentifier.ToString();
}

} // namespace Ondrel::Core

/*
 * Backs the setting template with one typed read each for a flag, a number and a text, and with
 * the report for a text that fits no enum member.
 */
#include "game/App/Configuration/RemoteConfigProperty.h"

#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Hosted/RemoteConfigClient.h"

namespace Ondrel::App::Configuration::Detail {

bool Load(const std::string& key, bool defaultValue) {
    return RemoteConfigClient::Current().AppConfig().GetBool(key, defaultValue);
}

int Load(const std::string& key, int defaultValue) {
    return RemoteConfigClient::Current().AppConfig().GetInt(key, defaultValue);
}

std::string Load(const std::string& key, const std::string& defaultValue) {
    return RemoteConfigClient::Current().AppConfig().GetString(key, defaultValue);
}

// The error is built only to be reported, not thrown, so the enum overload of `Load` carries on
// and returns its default.
void ReportUnknownMember(const std::string& text) {
    const ArgumentError error("Requested value '" + text + "' was not found.");
    Core::Diagnostics::DiagnosticsGameHostExtensions::Diagnostics().Report(error, {{"value", text}});
}

} // namespace Ondrel::App::Configuration::Detail

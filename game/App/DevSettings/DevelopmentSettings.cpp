/*
 * Keeps two development switches in the stored settings, both off by default, and tells from the
 * build's release type whether development mode is supported. The switches are read and written
 * without asking for that support.
 */
#include "game/App/DevSettings/DevelopmentSettings.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "core/Hosting/GameHost.h"

namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode {

namespace {

// A value is found only under the exact key it was written with. After a change to either text, a
// switch that had been on would read as off.
constexpr std::string_view OneGrumkinPerLevelKey = "Development.OneGrumkinPerLevel";
constexpr std::string_view LevelGrumkinSelectionKey = "Development.IsLevelGrumkinSelectionEnabledKey";

} // namespace

bool DevelopmentSettings::IsDevelopmentModeSupported() {
    return Core::ReleaseTypeExtensions::SupportDevelopmentMode(Core::GameHost::Instance().GetBuildInfo().releaseType);
}

bool DevelopmentSettings::OneGrumkinPerLevelEnabled() {
    return Player::StoredSettingsUtility::ReadFlag(OneGrumkinPerLevelKey, false);
}

void DevelopmentSettings::SetOneGrumkinPerLevelEnabled(bool isOn) {
    Player::StoredSettingsUtility::WriteFlag(OneGrumkinPerLevelKey, isOn);
}

bool DevelopmentSettings::IsLevelGrumkinSelectionEnabled() {
    return Player::StoredSettingsUtility::ReadFlag(LevelGrumkinSelectionKey, false);
}

void DevelopmentSettings::SetLevelGrumkinSelectionEnabled(bool isOn) {
    Player::StoredSettingsUtility::WriteFlag(LevelGrumkinSelectionKey, isOn);
}

} // namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode

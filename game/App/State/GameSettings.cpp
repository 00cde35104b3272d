/*
 * Keeps facts about the installation under fixed keys in the settings store and works out the kind
 * of device from its screen. The getters and setters hold no copy, so a written value is what the
 * next read asks the store for. The screen type is not stored but computed at each call.
 */
#include "game/App/State/GameSettings.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Device/Screen.h"
#include "game/App/State/StoredValue.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Ondrel::MirrowfenGame::GameSettings::App {

using namespace Player::StoredSettingsUtility;

namespace {

constexpr std::string_view InstallVersionKey = "App.InstallVersionCode";
constexpr std::string_view InstallDateKey = "App.InstallDate";
constexpr std::string_view IsNewInstallKey = "App.IsNewInstall";

constexpr int FirstVersionCode = 1'000'000;
constexpr float NarrowestPhoneAspect = 1.77f;
constexpr float LargestPhoneInches = 6.5f;

} // namespace

Core::BuildVersion InstallAppVersion() {
    // The default is given twice: here to the store's own read, and below for a read that raises
    // an error.
    const auto read = [] { return ReadEncryptedInt(InstallVersionKey, FirstVersionCode); };
    return Core::BuildVersion::FromVersionCode(ReadOrDefault(FirstVersionCode, read));
}

void SetInstallAppVersion(const Core::BuildVersion& version) {
    WriteEncryptedInt(InstallVersionKey, version.VersionCode());
}

DateTime InstallDate() {
    return ReadOrDefault(MinDateTime, [] { return ReadDateTime(InstallDateKey, MinDateTime); });
}

void SetInstallDate(DateTime utc) {
    WriteDateTime(InstallDateKey, utc);
}

bool IsNewInstall() {
    return ReadFlag(IsNewInstallKey, true);
}

void SetIsNewInstall(bool isNew) {
    WriteFlag(IsNewInstallKey, isNew);
}

DeviceScreenType GetDeviceScreenType() {
    const Screen& screen = Screen::Current();
    const Vector2 pixels = screen.Size();
    // Pixels over dots per inch give inches: 1536 x 2048 at 264 dpi is about 5.8 x 7.8, a diagonal
    // of 9.7.
    const float diagonal = glm::length(pixels / screen.dpi);
    // Longer side over shorter, so turning the device changes nothing: 2048 / 1536 is 1.33, which
    // with 9.7 inches makes a tablet.
    const float aspect = std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y);
    const bool isTablet = aspect < NarrowestPhoneAspect && diagonal > LargestPhoneInches;
    return isTablet ? DeviceScreenType::Tablet : DeviceScreenType::Phone;
}

} // namespace Ondrel::MirrowfenGame::GameSettings::App

/*
 * Does the bookkeeping of a first run: while the new-install flag is set, it reports the
 * installation, then clears the flag and stores the version and the date. The report also says
 * whether the device belongs to the store's test lab, which is read from an Android system
 * setting.
 */
#include "game/Scenes/StartUp/NewInstallationDetector.h"

#include "core/Analytics/AppAnalyticsExtensions.h"
#include "engine/Base/Log.h"
#include "engine/Base/Strings.h"
#include "engine/Device/Android.h"
#include "game/App/State/GameSettings.h"
#include "game/App/State/GameUpdateState.h"

namespace Vastrum::Zephrane::Scenes::StartUp::NewInstallationDetector {

using namespace Ondrel::Core;
namespace Installation = Ondrel::MirrowfenGame::GameSettings::App;

namespace {

void RecordInstallation(const BuildInfo& buildInfo) {
    // The event goes first: if it fails, nothing is stored, and the next run is the first once more.
    AppAnalyticsExtensions::ApplicationInstalled(Analytics::AnalyticsGameHostExtensions::Analytics(),
                                                 IsGooglePlayTestLab(buildInfo));
    // This flag is what later runs check; once it is false, they skip the whole function.
    Installation::SetIsNewInstall(false);
    Installation::SetInstallAppVersion(buildInfo.version);
    Installation::SetInstallDate(Clock::UtcNow());
    Ondrel::NewStructureUpdate::Player::SetCanResetProgress(false);
    Ondrel::NewStructureUpdate::Dialog::SetShouldBeShown(false);
}

} // namespace

void CheckAndUpdateState() {
    Log::Guarded([] {
        if (Installation::IsNewInstall())
            RecordInstallation(GameHost::Instance().GetBuildInfo());
    });
}

bool IsGooglePlayTestLab(const BuildInfo& buildInfo) {
    // Tested first, so builds for other stores do not read the Android setting.
    if (buildInfo.store != Store::GooglePlay)
        return false;
    try {
        const std::string setting = Android::SystemSetting("firebase.test.lab").value_or("");
        return Strings::EqualsIgnoringCase(setting, "true");
    } catch (const std::exception&) {
        // A setting that cannot be read counts as no test device, so the installation is still
        // reported.
        return false;
    }
}

} // namespace Vastrum::Zephrane::Scenes::StartUp::NewInstallationDetector

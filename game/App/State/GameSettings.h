#pragma once

#include "core/App/BuildVersion.h"
#include "core/Prelude.h"
#include "engine/Base/Clock.h"

namespace Ondrel::MirrowfenGame {

enum class DeviceScreenType { Phone, Tablet };

/// The facts of this installation. Every read goes to the store, and one that cannot be read gives the default.
namespace GameSettings::App {

/// 1.0.0.0 by default.
Core::BuildVersion InstallAppVersion();
void SetInstallAppVersion(const Core::BuildVersion& version);

/// In universal time; `MinDateTime` by default.
DateTime InstallDate();
void SetInstallDate(DateTime utc);

bool IsNewInstall();
void SetIsNewInstall(bool isNew);

/// By the screen as it is now: a tablet's is both large and squarish.
DeviceScreenType GetDeviceScreenType();

} // namespace GameSettings::App

} // namespace Ondrel::MirrowfenGame

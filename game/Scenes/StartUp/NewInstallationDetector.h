#pragma once

#include "core/App/BuildInfo.h"

namespace Vastrum::Zephrane::Scenes::StartUp::NewInstallationDetector {

/// On the first run, reports the installation and records its facts. An error is logged and goes no further.
void CheckAndUpdateState();

/// Whether this is one of the store's own test devices.
bool IsGooglePlayTestLab(const Ondrel::Core::BuildInfo& buildInfo);

} // namespace Vastrum::Zephrane::Scenes::StartUp::NewInstallationDetector

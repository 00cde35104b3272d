#pragma once

#include "core/Prelude.h"

/// Stored switches that change level play. Whoever acts on one must ask `IsDevelopmentModeSupported` too.
namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode::DevelopmentSettings {

/// Whether the running build is any but a production one.
bool IsDevelopmentModeSupported();

bool OneGrumkinPerLevelEnabled();
void SetOneGrumkinPerLevelEnabled(bool isOn);

/// Whether the spawner asks which monster is to come next.
bool IsLevelGrumkinSelectionEnabled();
void SetLevelGrumkinSelectionEnabled(bool isOn);

} // namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode::DevelopmentSettings

namespace Ondrel {
namespace DevelopmentSettings = KeltorMath::App::DevSettings::Components::DevelopmentMode::DevelopmentSettings;
}

#pragma once

#include "core/Prelude.h"
#include "engine/UI/Label.h"

namespace Vastrum::Zephrane::Scenes::Map {

/// Shows the remote settings as they are when it starts.
class RemoteConfigDevMenuPage final : public Component {
public:
    Ref<UI::Label> content;

private:
    void OnStart() override;
};

namespace Components::DevelopmentMode {

/// Shows the identifier under which this installation's crashes are reported, or nothing if there is none.
class CrashReportInstallIdLabel final : public Component {
public:
    Ref<UI::Label> label;

private:
    void OnValidate() override;
    void OnStart() override { ShowInstallId().Forget(); }
    Task<> ShowInstallId();
};

} // namespace Components::DevelopmentMode
} // namespace Vastrum::Zephrane::Scenes::Map

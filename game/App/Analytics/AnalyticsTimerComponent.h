#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Base/Clock.h"

namespace Vastrum::Zephrane::App {

/// Reports a screen's opening, and with each closing how long it has been shown in all.
class AnalyticsTimerComponent final : public Ondrel::Core::BaseComponent {
public:
    /// The events are named by this and "Opened" or "Closed".
    std::string namePrefix;

private:
    Task<> OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

    Seconds duration{0};
};

} // namespace Vastrum::Zephrane::App

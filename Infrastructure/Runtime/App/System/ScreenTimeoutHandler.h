#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Reactive/ReactiveProperty.h"

namespace Vastrum::Infrastructure {

/// Keeps the screen awake while the app is in front.
class ScreenTimeoutHandler : public Ondrel::Core::ReactiveBaseComponent {
    void OnCreated() override;
    Task<> OnActivate() override;

    ReactiveProperty<bool> isAppPaused;
};

} // namespace Vastrum::Infrastructure

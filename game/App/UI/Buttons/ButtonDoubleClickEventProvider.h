#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Button.h"
#include "game/App/UI/Prelude.h"

namespace Vastrum::App::UI::Buttons {

/// Tells of every burst of two clicks or more, once an interval has passed without another.
class ButtonDoubleClickEventProvider final : public Ondrel::Core::ReactiveBaseComponent {
public:
    Ref<Button> targetButton;
    Seconds throatleIntervalInSeconds = 500ms;
    Signal<> doubleClick;

private:
    void OnValidate() override;
    Task<> OnActivate() override;
    void OnUpdate() override;
    void CountClick();

    int clicksInBurst = 0;
    std::chrono::duration<double> endOfBurst{0};
};

} // namespace Vastrum::App::UI::Buttons

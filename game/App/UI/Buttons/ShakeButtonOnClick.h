#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Button.h"
#include "game/App/UI/Prelude.h"

namespace Ondrel::UI {

/// Has a button shake its head at every click. A click during the shake is dropped.
class ShakeButtonOnClick final : public Core::ReactiveBaseComponent {
public:
    Ref<Button> button;

private:
    Task<> OnActivate() override;
    Task<> ShakeOnClicks(CancellationToken token);

    bool isListening = false;
};

} // namespace Ondrel::UI

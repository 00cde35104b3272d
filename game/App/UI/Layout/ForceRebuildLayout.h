#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/RectTransform.h"
#include "game/App/UI/Prelude.h"

namespace Vastrum::App::UI {

/// Lays its object out on every activation, without waiting for the end of the frame.
class ForceRebuildLayout final : public Ondrel::Core::ReactiveBaseComponent {
    Task<> OnActivate() override {
        RectTransform::Of(Owner()).RebuildLayout();
        return Task<>::Completed();
    }
};

} // namespace Vastrum::App::UI

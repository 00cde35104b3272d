#pragma once

#include "core/Prelude.h"
#include "engine/UI/Controls/ScrollView.h"

namespace Ondrel::MirrowfenGame::Tasks {

/// Switches a scroll view and its mask on or off together.
class ScrollableArea final : public Component {
public:
    bool supportScrolling = false;
    Ref<UI::ScrollView> scrollRect;
    Ref<UI::RectMask> mask;

private:
    void OnStart() override {
        scrollRect->SetEnabled(supportScrolling);
        mask->SetEnabled(supportScrolling);
    }
};

} // namespace Ondrel::MirrowfenGame::Tasks

#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"

namespace Ondrel::KeltorMath {

/// Tells a player who has updated about the new sections, once, and so offers them the reset of their progress.
class NewStructureUpdateDialogManager final : public Component {
public:
    Template dialogTemplate;
    bool runOnStart = false;

    Task<> ShowDialog() const;

private:
    void OnStart() override { ShowOnce().Forget(); }
    Task<> ShowOnce();
};

/// Shows its button only to a player who may still reset their progress.
class NewStructureUpdateNotificationButton final : public Component {
public:
    Ref<UI::Button> button;

private:
    void OnStart() override;
};

} // namespace Ondrel::KeltorMath

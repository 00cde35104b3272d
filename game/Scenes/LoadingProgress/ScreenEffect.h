#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Template.h"
#include "engine/Timeline/TimelinePlayer.h"

namespace Vastrum::Zephrane::App::Levels {

/// Something that plays over a scene as it is entered.
class ScreenEffect final : public Component {
public:
    /// In the order of play.
    std::vector<Ref<TimelinePlayer>> timelines;
};

/// Plays a `ScreenEffect` when it starts, and removes it afterwards.
class RunScreenEffectOnStart final : public Component {
public:
    Template screenEffectTemplate;

private:
    void OnStart() override { Run(DestroyToken()).Forget(); }
    Task<> Run(CancellationToken token);
};

} // namespace Vastrum::Zephrane::App::Levels

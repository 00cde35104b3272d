#pragma once

#include "engine/Timeline/TimelinePlayer.h"
#include "game/Scenes/Navigation/NavigationButton.h"

namespace Ondrel::App {

/// Shows and hides its object with the pause. The object must be active when its scene starts.
class GameRunningStateComponent final : public Component {
public:
    /// Whether it is for the paused game, or for the running one.
    bool isEnabledForPausedState = false;
    /// Both are optional.
    Ref<TimelinePlayer> showAnimation;
    Ref<TimelinePlayer> hideAnimation;

private:
    void OnStart() override;
    void UpdateState(bool isGamePaused, bool withAnimation);
    Task<> Activate(bool withAnimation);
    Task<> Deactivate(bool withAnimation);
    Task<> Play(Ref<TimelinePlayer> animation);

    bool updateWithAnimation = false;
    /// Where it is heading. The object itself stays active until it has finished hiding.
    bool isShown = true;
    CancellationSource transition;
};

class PauseGameButton final : public Navigation::NavigationButton {
    Task<> NavigateTo() override;
};

class ResumeGameButton final : public Navigation::NavigationButton {
    Task<> NavigateTo() override;
};

} // namespace Ondrel::App

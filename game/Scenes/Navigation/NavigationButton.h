#pragma once

#include "core/Prelude.h"
#include "engine/Async/Task.h"
#include "engine/UI/Controls/Button.h"

namespace Ondrel::Navigation {

/// Starts a navigation on a click. While that runs, no navigation button anywhere can be used.
class NavigationButton : public Component {
public:
    Ref<UI::Button> button;

protected:
    /// Called once for each click. After a failure this button, but no other, ignores its clicks.
    virtual Task<> NavigateTo() = 0;

private:
    void OnStart() final;
    Task<> FollowClicks();
};

} // namespace Ondrel::Navigation

/*
 * Shares one process-wide flag among the navigation buttons: a click sets it to false, and the
 * buttons' subscriptions keep their controls disabled until the navigation ends. `FollowClicks`
 * takes one click at a time.
 */
#include "game/Scenes/Navigation/NavigationButton.h"

#include "engine/Base/ProcessWide.h"

namespace Ondrel::Navigation {

namespace {

ReactiveProperty<bool>& NavigationCanBeExecuted() {
    struct Flag {
        ReactiveProperty<bool> value{true};
    };
    return ProcessWide<Flag>().value;
}

/// Lifts the lock also when the routine that holds it is abandoned.
Subscription LockNavigation() {
    NavigationCanBeExecuted().SetValue(false);
    return Subscription([] { NavigationCanBeExecuted().SetValue(true); });
}

} // namespace

void NavigationButton::OnStart() {
    UI::Button& control = *button;
    control.Keep(NavigationCanBeExecuted().Subscribe([&control](bool isFree) { control.SetInteractable(isFree); }));
    FollowClicks().Forget();
}

Task<> NavigationButton::FollowClicks() {
    while (button) {
        co_await button->NextClick();
        // Held until this pass of the loop ends, which includes leaving it by an exception from
        // `NavigateTo`.
        const Subscription lock = LockNavigation();
        co_await NavigateTo();
    }
}

} // namespace Ondrel::Navigation

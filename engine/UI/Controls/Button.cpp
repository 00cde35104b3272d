/*
 * Turns clicks into callbacks and tasks. A task's completion source holds its subscriptions, and
 * whichever comes first, a click, the token or a button's destruction, decides the result.
 */
#include "engine/UI/Controls/Button.h"

#include "engine/Async/CompletionSource.h"

namespace Engine::UI {

Subscription Button::OnClick(std::function<void()> callback) const {
    return clicks.Subscribe([callback = std::move(callback)](Unit) { callback(); });
}

Task<> Button::NextClick(const CancellationToken& token) {
    const CompletionSource<> click(token);
    click.Hold(DestroyToken().Register([click] { click.TrySetCancelled(); }));
    click.Hold(OnClick([click] { click.TrySetResult(); }));
    return click.GetTask();
}

Task<std::size_t> FirstClicked(const std::vector<Ref<Button>>& buttons, const CancellationToken& token) {
    const CompletionSource<std::size_t> first(token);
    // Once the source is settled, the remaining buttons need no subscription. Without buttons,
    // only the token can end the task.
    for (std::size_t index = 0; index < buttons.size() && first.IsPending(); ++index) {
        first.Hold(buttons[index]->OnClick([first, index] { first.TrySetResult(index); }));
        first.Hold(buttons[index]->DestroyToken().Register([first] { first.TrySetCancelled(); }));
    }
    return first.GetTask();
}

} // namespace Engine::UI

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

} // namespace Engine::UI

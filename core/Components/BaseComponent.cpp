/*
 * Turns the engine's enable, start and disable callbacks into activation and deactivation. Both
 * stored actions begin empty and the start fills them in, so an enable before it activates
 * nothing.
 */
#include "core/Components/BaseComponent.h"

namespace Ondrel::Core {

CancellationToken BaseComponent::DeactivateCancellationToken() {
    if (!deactivateCancellationTokenSource)
        deactivateCancellationTokenSource.emplace();
    return deactivateCancellationTokenSource->Token();
}

void BaseComponent::OnEnable() {
    onActivateAction().Forget();
}

void BaseComponent::OnStart() {
    onActivateAction = [this] { return OnActivate(); };
    onDisableAction = [this] { OnDeactivate(); };
    onActivateAction().Forget();
}

void BaseComponent::OnDisable() {
    if (deactivateCancellationTokenSource)
        deactivateCancellationTokenSource->Cancel();
    onDisableAction();
    // A source cancelled above stays until here, so `OnDeactivate` still sees its token as
    // cancelled.
    deactivateCancellationTokenSource.reset();
}

} // namespace Ondrel::Core

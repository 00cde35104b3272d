#pragma once

#include "core/Hosting/Actions.h"
#include "engine/Scene/SceneObject.h"

#include <optional>

namespace Ondrel::Core {

/// A component with one life cycle: it is activated when it starts and on every later enable, and deactivated on
/// every disable after the start.
class BaseComponent : public Component {
public:
    /// Cancelled by the next disable, before `OnDeactivate` runs. After that it is a fresh token again.
    CancellationToken DeactivateCancellationToken();

protected:
    virtual Task<> OnActivate() = 0;
    virtual void OnDeactivate() = 0;

private:
    void OnEnable() final;
    void OnStart() final;
    void OnDisable() final;

    std::function<Task<>()> onActivateAction = Actions::EmptyAsyncAction;
    std::function<void()> onDisableAction = Actions::EmptyAction;
    std::optional<CancellationSource> deactivateCancellationTokenSource;
};

/// A `BaseComponent` whose subscriptions end with each deactivation.
class ReactiveBaseComponent : public BaseComponent {
protected:
    CompositeDisposable& Subscriptions() { return subscriptions; }
    void OnDeactivate() override { subscriptions.Dispose(); }

private:
    CompositeDisposable subscriptions;
};

} // namespace Ondrel::Core

#pragma once

#include "core/App/BuildInfo.h"
#include "core/StateManagment/StateMachine.h"

namespace Vastrum::App::Localization {

/// Marks the `State` on its object as the variant for one store.
class StoreSpecificState : public Component {
public:
    Ondrel::Core::Store store{};

    Ondrel::Core::Store Store() const { return store; }
    void Set() const { Owner().Get<Ondrel::Core::StateManagment::State>().Set(); }
};

/// A frame after its start, shows the child that is meant for the build's store, or else for the default store.
class StoreSpecificStateMachine : public Component {
public:
    Ondrel::Core::Store defaultStore{};

private:
    void OnStart() override { ChooseState().Forget(); }

    Task<> ChooseState();
    const StoreSpecificState* StateFor(Ondrel::Core::Store store) const;

    std::vector<Ref<StoreSpecificState>> states;
};

} // namespace Vastrum::App::Localization

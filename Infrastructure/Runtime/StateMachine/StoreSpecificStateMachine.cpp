/*
 * Selects one child state by the store that the build was made for. ChooseState waits a frame,
 * collects the children, and asks StateFor for the build's store and then, if that finds nothing,
 * for the default one. Without either it fails.
 */
#include "Infrastructure/Runtime/StateMachine/StoreSpecificStateMachine.h"

#include "core/Hosting/GameHost.h"
#include "core/System/Scene/SceneObjectExtensions.h"
#include "engine/Async/Waits.h"
#include "engine/Base/Log.h"
#include "engine/Base/Names.h"
#include "engine/Base/Single.h"

namespace Vastrum::App::Localization {

Task<> StoreSpecificStateMachine::ChooseState() {
    // The token ends the wait if this object is destroyed meanwhile, before its children are read.
    co_await NextFrame(DestroyToken());
    states = Ondrel::Core::SceneObjectExtensions::GetChildren<StoreSpecificState>(Owner());
    const StoreSpecificState* state = StateFor(Ondrel::Core::GameHost::Instance().GetBuildInfo().store);
    if (!state)
        state = StateFor(defaultStore);
    if (!state) {
        const std::string message =
            fmt::format("Failed to find state for {} store. {}", EnumName(defaultStore), Name());
        // OnStart forgets the task, so no caller there awaits the exception.
        Log::Error("{}", message);
        throw NotSupportedError(message);
    }
    state->Set();
}

const StoreSpecificState* StoreSpecificStateMachine::StateFor(Ondrel::Core::Store store) const {
    const auto* found = SingleOrNull(states, [store](const auto& state) { return state->Store() == store; });
    return found ? found->Get() : nullptr;
}

} // namespace Vastrum::App::Localization

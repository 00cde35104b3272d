/*
 * Carries cancellation from a source to its tokens through one shared state. Callbacks registered
 * in time wait on the state's signal; later ones run inside `Register`. A linked source subscribes
 * to its parents, so cancellation passes from parent to child and not back.
 */
#include "engine/Async/Cancellation.h"

namespace Engine {

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw OperationCancelledError();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancelled())
        callback();
    else if (state)
        return state->cancelled.Subscribe(std::move(callback));
    return {};
}

void CancellationToken::State::Cancel() {
    // The flag is set before any callback runs, so a nested cancel returns here and a callback
    // registered meanwhile runs at once.
    if (std::exchange(isCancelled, true))
        return;
    links.Dispose();
    cancelled.Emit();
    cancelled.Clear();
}

CancellationSource::CancellationSource() : state(std::make_shared<CancellationToken::State>()) {}

CancellationSource& CancellationSource::operator=(CancellationSource other) noexcept {
    state.swap(other.state);
    return *this;
}

CancellationSource::~CancellationSource() {
    // Nobody is left to cancel, and callbacks that can never run must not keep their routines alive.
    if (state && !state->isCancelled && state->links.IsEmpty())
        state->cancelled.Clear();
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> parents) {
    CancellationSource source;
    // The weak pointer stops a parent from keeping the child alive. A parent that is already
    // cancelled cancels the new source right here.
    for (const CancellationToken& parent : parents)
        source.state->links.Add(parent.Register([child = std::weak_ptr(source.state)] {
            if (const auto state = child.lock())
                state->Cancel();
        }));
    return source;
}

void CancellationSource::Cancel() {
    // A callback may destroy this source.
    const auto kept = state;
    kept->Cancel();
}

} // namespace Engine

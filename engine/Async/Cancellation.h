#pragma once

#include "engine/Base/Errors.h"
#include "engine/Base/Signal.h"

#include <initializer_list>
#include <memory>

namespace Engine {

/// What awaiting a cancelled task raises. A routine that lets it pass ends as cancelled, which is never logged.
class OperationCancelledError : public Error {
public:
    explicit OperationCancelledError(std::source_location origin = std::source_location::current())
        : Error("The operation was canceled.", origin) {}
};

/// Tells work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return state && state->isCancelled; }
    void ThrowIfCancelled() const;

    /// Calls back on cancellation, or at once if that has happened already.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    struct State {
        void Cancel();

        bool isCancelled = false;
        Signal<> cancelled;
        CompositeDisposable links;
    };

    explicit CancellationToken(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// Hands out a token and cancels it. Destroying or replacing a source does not cancel.
class CancellationSource {
public:
    CancellationSource();
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource other) noexcept;
    ~CancellationSource();

    /// A source that is also cancelled by any of these tokens.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> parents);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancelled() const { return state->isCancelled; }

    /// The routines that wait with the token run on, into their cancellation, before this returns.
    void Cancel();

private:
    std::shared_ptr<CancellationToken::State> state;
};

} // namespace Engine

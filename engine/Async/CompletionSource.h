#pragma once

#include "engine/Async/Task.h"

namespace Engine {

/// Ends a task by hand. Copies share the task; the first outcome holds, and later ones return false.
///
/// The task is abandoned if the last copy goes without an outcome.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;

    /// A source whose task is cancelled with the token.
    explicit CompletionSource(const CancellationToken& token) {
        Hold(token.Register([self = *this] { self.TrySetCancelled(); }));
    }

    Task<T> GetTask() const { return Task<T>(producer->state); }
    bool IsPending() const { return producer->state->status == TaskStatus::Pending; }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        return TryEnd([&](Detail::TaskState<T>& state) {
            if constexpr (!std::is_void_v<T>)
                state.result.emplace(std::forward<Value>(value)...);
            state.Finish();
        });
    }

    bool TrySetError(std::exception_ptr error) const {
        return TryEnd([&](Detail::TaskCore& state) {
            state.error = std::move(error);
            state.Finish();
        });
    }

    bool TrySetCancelled() const {
        return TryEnd([](Detail::TaskCore& state) { state.End(TaskStatus::Cancelled); });
    }

    /// Fails or cancels the task as the completed `other` did. Returns false if `other` succeeded.
    bool TryFailLike(const Task<>& other) const {
        if (!IsPending() || other.Status() == TaskStatus::Succeeded)
            return false;
        std::exception_ptr error;
        try {
            other.Result();
        } catch (...) {
            error = std::current_exception();
        }
        return TrySetError(error);
    }

    /// Keeps the subscription until the task ends: the usual way to tie a listener that ends the task to the task.
    void Hold(Subscription subscription) const {
        if (IsPending())
            producer->state->held.Add(std::move(subscription));
    }

private:
    bool TryEnd(auto end) const {
        if (!IsPending())
            return false;
        // An awaiter may destroy this source.
        const auto state = producer->state;
        end(*state);
        return true;
    }

    std::shared_ptr<Detail::TaskProducer<T>> producer = std::make_shared<Detail::TaskProducer<T>>();
};

} // namespace Engine

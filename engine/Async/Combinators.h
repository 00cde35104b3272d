#pragma once

#include "engine/Async/CompletionSource.h"

#include <vector>

namespace Engine {

/// A race: the index of the task that completes first, and of the earliest in the list if several already have.
/// The race fails or is cancelled if its winner is. The losers run on.
Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks);

/// Completes when all tasks have, with the error of the first in the list that did not succeed.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Whether the task was cancelled, in place of the error that would say so.
Task<bool> SuppressCancellation(Task<> task);

/// The same wait, but given up when the token is cancelled. The work behind it runs on.
template <class T>
Task<T> WithCancellation(const Task<T>& task, const CancellationToken& token) {
    const CompletionSource<T> wait(token);
    wait.Hold(task.OnCompleted([wait, task] {
        if (task.Status() != TaskStatus::Succeeded)
            wait.TryFailLike(task);
        else if constexpr (std::is_void_v<T>)
            wait.TrySetResult();
        else
            wait.TrySetResult(task.Result());
    }));
    return wait.GetTask();
}

/// Completes when the signal is next emitted.
template <class... Args>
Task<> NextEmission(const Signal<Args...>& signal, const CancellationToken& token = {}) {
    const CompletionSource<> wait(token);
    wait.Hold(signal.Subscribe([wait](const Args&...) { wait.TrySetResult(); }));
    return wait.GetTask();
}

} // namespace Engine

/*
 * Joins tasks by listening for their completion: a race passes on its winner's outcome, while the
 * other waits let their tasks finish before they read any result.
 */
#include "engine/Async/Combinators.h"

namespace Engine {
namespace {

/// Completes when the task does, however it does, and leaves its failure unobserved.
Task<> Completion(const Task<>& task) {
    const CompletionSource<> completion;
    completion.Hold(task.OnCompleted([completion] { completion.TrySetResult(); }));
    return completion.GetTask();
}

} // namespace

Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks) {
    const CompletionSource<std::size_t> race;
    // Completed tasks call back during the loop, so with task 0 pending and tasks 1 and 2 done,
    // the race ends with 1. An empty list gives a task that is abandoned on return.
    for (std::size_t index = 0; index < tasks.size(); ++index)
        race.Hold(tasks[index].OnCompleted([race, index, task = tasks[index]] {
            if (!race.TryFailLike(task))
                race.TrySetResult(index);
        }));
    return race.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks)
        co_await Completion(task);
    for (const Task<>& task : tasks)
        task.Result();
}

Task<bool> SuppressCancellation(Task<> task) {
    co_await Completion(task);
    if (task.Status() == TaskStatus::Cancelled)
        co_return true;
    // Raises a failure, and does nothing after a success.
    task.Result();
    co_return false;
}

} // namespace Engine

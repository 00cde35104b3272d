/*
 * Connects a task's end to whatever waits for it: callbacks run on completion, and suspended
 * routines are resumed, or destroyed if the task is abandoned.
 */
#include "engine/Async/Task.h"

namespace Engine {

Task<> Task<>::Completed() {
    static const Task completed = []() -> Task { co_return; }();
    return completed;
}

Task<> Task<>::Never() {
    // The producer goes when this returns, which abandons the task.
    const Detail::TaskProducer<void> goneAtOnce;
    return Task(goneAtOnce.state);
}

Subscription Task<>::OnCompleted(std::function<void()> callback) const {
    if (IsCompleted())
        callback();
    if (Status() != TaskStatus::Pending)
        return {};
    // The status is captured by reference because a shared pointer to the core, stored in the
    // core's own signal, would keep it alive.
    return core->ended.Subscribe([&status = core->status, callback = std::move(callback)] {
        if (status != TaskStatus::Abandoned)
            callback();
    });
}

void Detail::Suspend(std::coroutine_handle<> routine, TaskCore& awaited, Subscription& waiting) {
    if (awaited.status == TaskStatus::Abandoned) {
        routine.destroy();
        return;
    }
    waiting = awaited.ended.Subscribe([routine, &awaited] {
        if (awaited.status == TaskStatus::Abandoned)
            routine.destroy();
        else
            routine.resume();
    });
}

} // namespace Engine

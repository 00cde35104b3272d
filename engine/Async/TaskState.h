#pragma once

#include "engine/Base/Signal.h"

#include <exception>
#include <optional>

namespace Engine {

enum class TaskStatus {
    Pending,
    Succeeded,
    Failed,
    Cancelled,
    /// Whatever could have ended the task is gone, so it never will.
    Abandoned,
};

namespace Detail {

/// What a task's handles share with the routine or the source that ends it.
struct TaskCore {
    TaskCore() = default;

    /// Logs a failure that nobody has looked at.
    ~TaskCore();

    /// Ends the task with `error` if there is one, and as succeeded if not.
    void Finish();
    void End(TaskStatus outcome);
    void ThrowUnlessSucceeded();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool isErrorObserved = false;
    Signal<> ended;

    /// What is needed only for as long as the task is pending.
    CompositeDisposable held;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<T> result;
};

template <>
struct TaskState<void> : TaskCore {};

/// The right to end a task. A task that is still pending when this goes is abandoned.
template <class T>
struct TaskProducer {
    TaskProducer() = default;
    TaskProducer(const TaskProducer&) = delete;
    TaskProducer& operator=(const TaskProducer&) = delete;

    ~TaskProducer() {
        if (state && state->status == TaskStatus::Pending)
            state->End(TaskStatus::Abandoned);
    }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

} // namespace Detail
} // namespace Engine

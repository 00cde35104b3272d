#pragma once

#include "engine/Async/Cancellation.h"
#include "engine/Async/TaskState.h"

#include <coroutine>
#include <memory>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {
template <class T>
struct Promise;
template <class T>
class Awaiter;
} // namespace Detail

/// A handle on work that ends later on the main loop; also the return type of a routine (a coroutine).
///
/// - A routine starts at once and runs whether or not its task is kept. Its awaiters resume the moment it ends.
/// - A task can be copied, and awaited any number of times.
/// - A member routine of a shared-owned object keeps that object in memory, so it may outlive the object's scene.
/// - A failure that nobody awaits is logged when the last handle goes. A cancellation is not.
/// - A routine that awaits a task which nothing can end any more is destroyed where it stands. A source that the
///   routine itself keeps alive, as a local or as a field of its object, is never gone: await that with a token.
template <>
class [[nodiscard]] Task<void> {
public:
    using promise_type = Detail::Promise<void>;

    explicit Task(std::shared_ptr<Detail::TaskCore> core) : core(std::move(core)) {}

    static Task Completed();

    /// A task that never ends, to stand in a race for something that is not there.
    static Task Never();

    TaskStatus Status() const { return core->status; }

    /// Whether it succeeded, failed or was cancelled.
    bool IsCompleted() const { return Status() != TaskStatus::Pending && Status() != TaskStatus::Abandoned; }

    /// Raises what awaiting it would, or an error if it has not completed.
    void Result() const { core->ThrowUnlessSucceeded(); }

    /// Calls back when it completes, or at once if it has.
    Subscription OnCompleted(std::function<void()> callback) const;

    /// Says that nobody waits for this on purpose.
    void Forget() const {}

    Detail::Awaiter<void> operator co_await() const;

protected:
    template <class>
    friend class Detail::Awaiter;

    std::shared_ptr<Detail::TaskCore> core;
};

/// A task with a result. It converts to `Task<>` where the result is of no interest.
template <class T>
class [[nodiscard]] Task : public Task<> {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : Task<>(std::move(state)) {}

    static Task FromResult(T result) { co_return result; }

    const T& Result() const {
        Task<>::Result();
        return *static_cast<Detail::TaskState<T>&>(*core).result;
    }

    Detail::Awaiter<T> operator co_await() const { return Detail::Awaiter<T>(*this); }
};

namespace Detail {

/// Resumes the routine when the task completes, and destroys it when the task is abandoned.
void Suspend(std::coroutine_handle<> routine, TaskCore& awaited, Subscription& waiting);

template <class T>
class Awaiter {
public:
    explicit Awaiter(Task<T> task) : task(std::move(task)) {}

    bool await_ready() const { return task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> routine) { Suspend(routine, *task.core, waiting); }
    T await_resume() const { return task.Result(); }

private:
    Task<T> task;
    Subscription waiting;
};

/// Frees the routine's frame before its awaiters go on, so that they find its locals and parameters gone.
struct FinalAwaiter : std::suspend_always {
    template <class P>
    void await_suspend(std::coroutine_handle<P> routine) const noexcept {
        const auto state = std::move(routine.promise().producer.state);
        routine.destroy();
        state->Finish();
    }
};

template <class T>
struct PromiseBase {
    PromiseBase() = default;

    /// A promise is built from the routine's arguments, and the first of a member routine is its object.
    template <class Self>
        requires requires(Self& self) { self.weak_from_this(); }
    explicit PromiseBase(Self& self, const auto&...) : owner(self.weak_from_this().lock()) {}

    Task<T> get_return_object() const { return Task<T>(producer.state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { producer.state->error = std::current_exception(); }

    std::shared_ptr<const void> owner;
    TaskProducer<T> producer;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T result) const { this->producer.state->result.emplace(std::move(result)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() const {}
};

} // namespace Detail

inline Detail::Awaiter<void> Task<>::operator co_await() const {
    return Detail::Awaiter<void>(*this);
}

} // namespace Engine

/*
 * Turns a stored exception, or the lack of one, into an outcome and tells the listeners. Raising a
 * failure to an awaiter also marks it as observed, which keeps the destructor from logging it.
 */
#include "engine/Async/TaskState.h"

#include "engine/Async/Cancellation.h"
#include "engine/Base/Log.h"

namespace Engine::Detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        // An exception pointer reveals its type only when it is rethrown.
        std::rethrow_exception(error);
    } catch (const OperationCancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskCore::~TaskCore() {
    if (status == TaskStatus::Failed && !isErrorObserved)
        Log::Guarded([this] { std::rethrow_exception(error); });
}

void TaskCore::Finish() {
    if (error)
        End(IsCancellation(error) ? TaskStatus::Cancelled : TaskStatus::Failed);
    else
        End(TaskStatus::Succeeded);
}

void TaskCore::End(TaskStatus outcome) {
    // Listeners branch on the status, so it is set before they are called.
    status = outcome;
    held.Dispose();
    ended.Emit();
    ended.Clear();
}

void TaskCore::ThrowUnlessSucceeded() {
    switch (status) {
    case TaskStatus::Succeeded: return;
    // A task cancelled by hand has no stored error, so a new one is raised.
    case TaskStatus::Cancelled: throw OperationCancelledError();
    case TaskStatus::Failed: isErrorObserved = true; std::rethrow_exception(error);
    case TaskStatus::Pending:
    case TaskStatus::Abandoned: throw InvalidOperationError("The task has not completed.");
    }
}

} // namespace Engine::Detail

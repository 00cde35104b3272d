/*
 * Sends a web request and, when that fails, sends fresh copies after pauses until one succeeds or
 * the attempts run out. Attempt turns a WebRequestError into a returned value that the callers
 * test; other exceptions pass through and end the whole operation. The first failure travels from
 * SendWebRequestWithRetry through Retry into the final exception.
 */
#include "core/System/Web/WebRequestExtensions.h"

#include "engine/Async/Waits.h"

#include <fmt/core.h>

namespace Ondrel::Core {

WebRequestRetryException::WebRequestRetryException(int maxRetryAttempts, std::exception_ptr innerException)
    : WebRequestRetryException(
          fmt::format("Couldn't send a WebRequest with retry. Exceeded retry attempts limit of {0}.", maxRetryAttempts),
          std::move(innerException)) {}

namespace WebRequestExtensions {
namespace {

// The count is checked before the request, and its error carries the earlier failure when Retry
// has one.
void CheckArguments(const WebRequest* webRequest, int maxRetryAttempts, const std::exception_ptr& innerException) {
    if (maxRetryAttempts <= 0)
        throw ArgumentError("Can't send a WebRequest with retry. Max retry attempts is less or equal 0!",
                            "maxRetryAttempts", innerException);
    if (!webRequest)
        throw ArgumentNullError("webRequest");
}

/// Gives the failure of the attempt, or nothing when it succeeded.
Task<std::exception_ptr> Attempt(std::shared_ptr<WebRequest> webRequest) {
    try {
        co_await webRequest->Send();
        co_return nullptr;
    } catch (const WebRequestError&) {
        // The failure is returned because a coroutine may not use co_await inside a catch block,
        // so the pause and the next try must happen outside it.
        co_return std::current_exception();
    }
}

} // namespace

Task<std::shared_ptr<WebRequest>> SendWebRequestWithRetry(std::shared_ptr<WebRequest> webRequest, int maxRetryAttempts,
                                                          Seconds retryDelay) {
    CheckArguments(webRequest.get(), maxRetryAttempts, nullptr);
    // The retries come on top of this first send: a limit of 3 allows four sends in all.
    if (const std::exception_ptr failure = co_await Attempt(webRequest))
        co_return co_await Retry(webRequest, maxRetryAttempts, retryDelay, failure);
    co_return webRequest;
}

Task<std::shared_ptr<WebRequest>> Retry(std::shared_ptr<WebRequest> webRequest, int maxRetryAttempts,
                                        Seconds retryDelay, std::exception_ptr innerException) {
    CheckArguments(webRequest.get(), maxRetryAttempts, innerException);
    for (int attempt = 0; attempt < maxRetryAttempts; ++attempt) {
        co_await Delay(retryDelay);
        const auto copy = Clone(*webRequest);
        if (const std::exception_ptr failure = co_await Attempt(copy); !failure)
            co_return copy;
    }
    // Failures of the copies are dropped; the error holds the one that was passed in.
    throw WebRequestRetryException(maxRetryAttempts, innerException);
}

std::shared_ptr<WebRequest> Clone(const WebRequest& webRequest) {
    return std::make_shared<WebRequest>(webRequest.Settings());
}

} // namespace WebRequestExtensions
} // namespace Ondrel::Core

#pragma once

#include "core/Prelude.h"
#include "engine/Network/WebRequest.h"

#include <exception>
#include <memory>

namespace Ondrel::Core {

/// Every attempt to send a request has failed.
class WebRequestRetryException : public Error {
public:
    explicit WebRequestRetryException(const std::string& message = {}, std::exception_ptr innerException = nullptr)
        : Error(message, std::move(innerException)) {}

    explicit WebRequestRetryException(int maxRetryAttempts, std::exception_ptr innerException = nullptr);
};

namespace WebRequestExtensions {

/// Sends the request and, if that fails, goes on as `Retry` does. Gives the request or the copy that succeeded.
Task<std::shared_ptr<WebRequest>> SendWebRequestWithRetry(std::shared_ptr<WebRequest> webRequest, int maxRetryAttempts,
                                                          Seconds retryDelay);

/// Sends up to that many copies, each after a pause in game time. When the last has failed it raises a
/// `WebRequestRetryException` that holds `innerException`.
Task<std::shared_ptr<WebRequest>> Retry(std::shared_ptr<WebRequest> webRequest, int maxRetryAttempts,
                                        Seconds retryDelay, std::exception_ptr innerException);

/// An unsent request with the same settings and the same handlers. Headers are not carried over.
std::shared_ptr<WebRequest> Clone(const WebRequest& webRequest);

} // namespace WebRequestExtensions
} // namespace Ondrel::Core

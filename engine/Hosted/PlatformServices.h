#pragma once

#include "engine/Async/Task.h"
#include "engine/Base/JsonNode.h"

#include <string>

namespace Engine {

class ServicesInitializationError : public Error {
public:
    using Error::Error;
};

/// A request to the platform services got no answer that can be used.
class RequestFailedError : public Error {
public:
    /// The codes that are not an HTTP status.
    static constexpr int NoAnswer = 1;
    static constexpr int MalformedAnswer = 2;

    RequestFailedError(int errorCode, const std::string& message,
                       std::source_location origin = std::source_location::current())
        : Error(message, origin), errorCode(errorCode) {}

    int ErrorCode() const { return errorCode; }

private:
    int errorCode;
};

/// The services turned the caller away.
class AuthenticationError : public RequestFailedError {
public:
    using RequestFailedError::RequestFailedError;
};

enum class ServicesInitializationState { Uninitialized, Initializing, Initialized };

struct InitializationOptions {
    std::string environmentName;
};

/// The session on which the remote configuration runs; docs/hosted-services.md has the protocol.
///
/// While the build's "endpoints.platformServices" is empty, everything succeeds at once and nothing is sent.
class PlatformServices {
public:
    static PlatformServices& Current();
    static bool HasEndpoint();

    ServicesInitializationState State() const { return state; }
    bool IsSignedIn() const { return isSignedIn; }

    /// Fails with a `ServicesInitializationError`, and can then be tried again.
    Task<> Initialize(InitializationOptions options);

    /// Fails with an `AuthenticationError` or another `RequestFailedError`; before `Initialize` has succeeded, with a
    /// `ServicesInitializationError`.
    Task<> SignInAnonymously();

    /// Posts a JSON text in this session, and gives the answer to `read`, for which an `AssetError` is the way to call
    /// it malformed. Fails with a `RequestFailedError`.
    Task<> Call(std::string path, std::string json, std::function<void(const JsonNode&)> read);

private:
    std::string Introduction() const;

    ServicesInitializationState state = ServicesInitializationState::Uninitialized;
    bool isSignedIn = false;
    std::string environmentName;

    /// Held in memory only.
    std::string accessToken;
};

} // namespace Engine

/*
 * Initialises the platform services and signs in anonymously, by JSON requests to an endpoint from
 * the build's configuration. `Initialize` must succeed before `SignInAnonymously`, which stores
 * the access token that later calls send along. Both go through `Call`, which posts, parses the
 * answer and turns failures into the services' own exceptions. Where no endpoint is configured,
 * both succeed without a request.
 */
#include "engine/Hosted/PlatformServices.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Base/ScopeExit.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Hosted/DataFiles.h"
#include "engine/Network/WebRequest.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

/// An answer is parsed within one frame, so it has to be small.
constexpr std::size_t AnswerSizeLimit = std::size_t{32} * 1024;

constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;

std::string Endpoint() {
    return BuildConfig::Text("endpoints.platformServices");
}

// The result is looked at before the code, since a status code says nothing useful when no answer
// came or when it could not be processed.
[[noreturn]] void RaiseRequestFailure(const std::string& path, const WebResponse& response) {
    const std::string message = fmt::format("{}: {}", path, response.error);
    if (response.result == WebRequestResult::ConnectionError)
        throw RequestFailedError(RequestFailedError::NoAnswer, message);
    if (response.result == WebRequestResult::DataProcessingError)
        throw RequestFailedError(RequestFailedError::MalformedAnswer, message);
    if (response.code == Unauthorized || response.code == Forbidden)
        throw AuthenticationError(static_cast<int>(response.code), message);
    throw RequestFailedError(static_cast<int>(response.code), message);
}

std::string ReadAccessToken(const JsonNode& answer) {
    const JsonNode member = answer["accessToken"];
    std::string token = member.Text();
    // The token goes into a request header, where a line break or a control character would spoil
    // the header. Only '!' to '~' pass; a space does not.
    if (token.empty() || !std::ranges::all_of(token, [](char c) { return c > ' ' && c <= '~'; }))
        member.Fail("expected visible ASCII characters");
    return token;
}

} // namespace

PlatformServices& PlatformServices::Current() {
    return ProcessWide<PlatformServices>();
}

bool PlatformServices::HasEndpoint() {
    return !Endpoint().empty();
}

Task<> PlatformServices::Initialize(InitializationOptions options) {
    using enum ServicesInitializationState;
    // Has to come before `Introduction`, which puts the name into the request.
    environmentName = std::move(options.environmentName);
    state = Initializing;
    // Runs on every way out, exceptions included. A state still at `Initializing` means failure
    // and goes back to `Uninitialized`, so that the caller may try again; `Initialized` is left
    // alone.
    const ScopeExit unlessInitialized([this] { state = state == Initializing ? Uninitialized : state; });
    try {
        if (HasEndpoint())
            co_await Call("/v1/initialize", Introduction(), [](const JsonNode& answer) { answer.Members(); });
    } catch (const RequestFailedError& error) {
        throw ServicesInitializationError(error.what());
    }
    state = Initialized;
}

Task<> PlatformServices::SignInAnonymously() {
    if (state != ServicesInitializationState::Initialized)
        throw ServicesInitializationError("The platform services are not initialized.");
    if (HasEndpoint())
        co_await Call("/v1/sign-in", Introduction(),
                      [this](const JsonNode& answer) { accessToken = ReadAccessToken(answer); });
    // Reached only if `Call` did not throw, so a failed sign-in leaves the flag as it was.
    isSignedIn = true;
}

// The parameters are taken by value because the coroutine outlives the call expression: references
// to temporaries could dangle once it is suspended.
Task<> PlatformServices::Call(std::string path, std::string json, std::function<void(const JsonNode&)> read) {
    const auto request = WebRequest::Post(Endpoint() + path, UploadHandler::Json(std::move(json)));
    request->Settings().downloadHandler->sizeLimit = AnswerSizeLimit;
    // Empty until the first sign-in, so the requests up to then carry no authorization.
    if (!accessToken.empty())
        request->SetRequestHeader("Authorization", "Bearer " + accessToken);
    try {
        co_await request->Send();
        // `read` runs inside the `try`, so an `AssetError` that it raises over a missing or unfit
        // member counts as a malformed answer, just like a text that is not JSON.
        read(JsonNode::Parse(request->DownloadedText(), path));
    } catch (const WebRequestError& error) {
        RaiseRequestFailure(path, error.Response());
    } catch (const AssetError&) {
        // The parser's own message quotes the answer, which may hold the token.
        throw RequestFailedError(RequestFailedError::MalformedAnswer, path + ": The answer is malformed");
    }
}

std::string PlatformServices::Introduction() const {
    return DataFiles::ToText(
        {{"applicationIdentifier", BuildConfig::Text("applicationIdentifier")}, {"environmentName", environmentName}});
}

} // namespace Engine

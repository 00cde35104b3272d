#pragma once

#include "engine/Async/Task.h"
#include "engine/Base/Clock.h"
#include "engine/Base/TextMap.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

enum class WebRequestResult {
    InProgress,
    Success,
    /// No whole answer came.
    ConnectionError,
    /// The status code is 400 or more.
    ProtocolError,
    /// The body is longer than the download handler takes.
    DataProcessingError,
};

struct WebResponse {
    WebRequestResult result = WebRequestResult::InProgress;

    /// The HTTP status code, or 0 when no response arrived.
    std::int64_t code = 0;
    std::string error;
};

/// What awaiting a request raises, unless its result is `Success`.
class WebRequestError : public Error {
public:
    explicit WebRequestError(WebResponse response, std::source_location origin = std::source_location::current())
        : Error(response.error, origin), response(std::move(response)) {}

    const WebResponse& Response() const { return response; }

private:
    WebResponse response;
};

/// A body to send.
struct UploadHandler {
    std::string data;
    std::string contentType;

    static std::shared_ptr<UploadHandler> Json(std::string text);

    /// The fields, URL-encoded.
    static std::shared_ptr<UploadHandler> Form(const TextMap& fields);
};

/// Receives the body of the answer, in place of any earlier one.
struct DownloadHandler {
    std::string text;
    std::size_t sizeLimit = std::size_t{1} << 20;
};

/// How a request is made, but for its headers. Copies share the handlers, which live as long as any request has them.
struct WebRequestSettings {
    /// The build's "requestTimeoutSeconds".
    static Seconds DefaultTimeout();

    /// Only http and https addresses are fetched, at first and after a redirect.
    std::string url;
    std::string method = "GET";
    std::shared_ptr<const UploadHandler> uploadHandler;
    std::shared_ptr<DownloadHandler> downloadHandler = std::make_shared<DownloadHandler>();

    /// For the whole request, in real time.
    Seconds timeout = DefaultTimeout();
    int redirectLimit = 8;
    bool useHttpContinue = false;

    /// The certificates to trust in place of the system's. A server's certificate is always verified.
    std::filesystem::path certificateFile;
};

/// One HTTP request. It moves on in the `Platform` phase of each frame, and no frame waits for it.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// Make it with `std::make_shared`: a request that is under way keeps itself alive.
    explicit WebRequest(WebRequestSettings settings) : settings(std::move(settings)) {}

    static std::shared_ptr<WebRequest> Post(std::string url, std::shared_ptr<const UploadHandler> body);

    const WebRequestSettings& Settings() const { return settings; }

    /// Headers are sent in the order in which they were first set. A line break raises an `ArgumentError`.
    void SetRequestHeader(std::string name, std::string value);

    /// Can be called only once. The task fails with a `WebRequestError`.
    Task<> Send();

    const WebResponse& Response() const { return response; }
    const std::string& DownloadedText() const { return settings.downloadHandler->text; }

private:
    WebRequestSettings settings;
    TextMap headers;
    WebResponse response;
    bool wasSent = false;
};

} // namespace Engine

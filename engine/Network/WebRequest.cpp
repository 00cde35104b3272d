/*
 * Builds and checks an HTTP request, then hands it to the transfer layer. The factories encode
 * bodies, SetRequestHeader screens each header, and Send adds the body's content type, awaits the
 * transfer and turns any result but success into an exception.
 */
#include "engine/Network/WebRequest.h"

#include "engine/Device/BuildConfig.h"
#include "engine/Network/Transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

bool IsUnreserved(unsigned char c) {
    // isalnum depends on the C locale, so bytes beyond ASCII are ruled out first. Taking an
    // unsigned char matters too, as a negative value would be undefined there.
    return c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
}

std::string UrlEncoded(std::string_view text) {
    std::string encoded;
    // Works byte by byte: a space becomes "%20", and a UTF-8 "é" becomes "%C3%A9".
    for (const char c : text)
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

bool IsControl(unsigned char c) {
    return c < ' ' && c != '\t';
}

} // namespace

std::shared_ptr<UploadHandler> UploadHandler::Json(std::string text) {
    return std::make_shared<UploadHandler>(std::move(text), "application/json");
}

std::shared_ptr<UploadHandler> UploadHandler::Form(const TextMap& fields) {
    std::string data;
    // Names and values are encoded before joining, so a "&" inside a value cannot split a field: a
    // = "1 2" and b = "&" give "a=1%202&b=%26".
    for (const auto& [name, value] : fields)
        data += fmt::format("{}{}={}", data.empty() ? "" : "&", UrlEncoded(name), UrlEncoded(value));
    return std::make_shared<UploadHandler>(std::move(data), "application/x-www-form-urlencoded");
}

Seconds WebRequestSettings::DefaultTimeout() {
    const JsonNode setting = BuildConfig::Get("requestTimeoutSeconds");
    if (setting.Number() <= 0)
        setting.Fail("expected more than zero");
    return Seconds(setting.Number());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::shared_ptr<const UploadHandler> body) {
    return std::make_shared<WebRequest>(
        WebRequestSettings{.url = std::move(url), .method = "POST", .uploadHandler = std::move(body)});
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // This also keeps out ":" and ";", which have a meaning of their own in libcurl's header
    // lines.
    if (name.empty() || !std::ranges::all_of(name, IsUnreserved))
        throw ArgumentError("That is not the name of a header.", "name");
    if (std::ranges::any_of(value, IsControl))
        throw ArgumentError(fmt::format("The header {} cannot hold a line break or a control character.", name),
                            "value");
    headers.Set(std::move(name), std::move(value));
}

Task<> WebRequest::Send() {
    // Marked before anything can fail, so a request that failed cannot be sent again either.
    if (std::exchange(wasSent, true))
        throw InvalidOperationError("A request can be sent only once.");
    // A content type that the caller has set takes precedence over the handler's.
    if (settings.uploadHandler && !headers.Contains("Content-Type"))
        SetRequestHeader("Content-Type", settings.uploadHandler->contentType);
    // Stored before the check, so Response() also tells of a failed transfer.
    response = co_await Detail::StartTransfer(settings, headers);
    if (response.result != WebRequestResult::Success)
        throw WebRequestError(response);
}

} // namespace Engine

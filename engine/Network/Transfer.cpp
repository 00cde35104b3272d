/*
 * Runs HTTP requests on libcurl's multi interface without blocking a frame. StartTransfer builds a
 * Transfer, which configures an easy handle, and Transfers keeps it in a map under that handle
 * while it runs. Each Platform phase, Poll drives all of them a step, and Finish takes out those
 * that ended and completes their tasks. A failed transfer still completes its task with a
 * WebResponse; only a failure to set up or start throws.
 */
#include "engine/Network/Transfer.h"

#include "engine/Async/CompletionSource.h"
#include "engine/Async/FrameLoop.h"
#include "engine/Base/ProcessWide.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <map>

namespace Engine::Detail {
namespace {

constexpr long FirstErrorStatus = 400;

// One request with its easy handle. libcurl keeps pointers to the header list, the upload data and
// the download handler, so this object must live until its handle has left the multi handle.
class Transfer {
public:
    Transfer(const WebRequestSettings& request, const TextMap& headers) : settings(request) {
        SetAddress();
        SetCertificates();
        SetHeaders(headers);
        SetBodies();
        // Rounded up because libcurl takes 0 to mean no limit: 0.4 ms becomes 1 ms, not 0.
        Set(CURLOPT_TIMEOUT_MS, std::chrono::ceil<std::chrono::milliseconds>(settings.timeout).count());
        // Signals belong to the whole process, so libcurl must not use them for its time-outs.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out waits, inside a frame, for a name look-up that is still running.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    CURL* Handle() const { return handle.get(); }
    Task<WebResponse> GetTask() const { return done.GetTask(); }
    void Finish(CURLcode outcome) const { done.TrySetResult(ResponseFor(outcome)); }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must already have the type
    // that the option expects. Hence the 1L and long{...} in the callers.
    void Set(CURLoption option, auto value) {
        if (const CURLcode status = curl_easy_setopt(Handle(), option, value); status != CURLE_OK)
            throw Error(fmt::format("A request could not be set up: {}", curl_easy_strerror(status)));
    }

    void SetAddress() {
        Set(CURLOPT_URL, settings.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Only an address written with "http:" may be redirected to http. From an https address,
        // such a redirect fails instead of dropping the encryption.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, settings.url.starts_with("http:") ? "http,https" : "https");
        // With a limit of 0 the redirect itself is the answer, and its 3xx status counts as a
        // success.
        Set(CURLOPT_FOLLOWLOCATION, long{settings.redirectLimit > 0});
        Set(CURLOPT_MAXREDIRS, long{settings.redirectLimit});
        // A post that a redirect turned into a plain fetch would seem to succeed, without having been delivered.
        Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    }

    void SetCertificates() {
        if (!settings.certificateFile.empty()) {
            Set(CURLOPT_CAINFO, settings.certificateFile.c_str());
            // Without this, certificates from the system's folder would be accepted besides those
            // in the file.
            Set(CURLOPT_CAPATH, nullptr);
        } else if (curl_version_info(CURLVERSION_NOW)->capath) {
            // The system's bundle takes several frames to parse. From its folder, only what is needed is read.
            Set(CURLOPT_CAINFO, nullptr);
        }
    }

    void SetHeaders(const TextMap& headers) {
        // To libcurl "name:" means to leave the header out, and "name;" to send it empty.
        for (const auto& [name, value] : headers)
            AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        // Left to itself, libcurl may add this header to a larger body and wait for the server's
        // go-ahead. The bare "Expect:" prevents that.
        AddHeaderLine(settings.useHttpContinue ? "Expect: 100-continue" : "Expect:");
        Set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        // Released rather than merely read: appending to a list returns the same head, which reset
        // would otherwise free as the old value.
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }

    void SetBodies() {
        if (const auto& upload = settings.uploadHandler) {
            // libcurl does not copy these bytes; the shared handler in the settings keeps them
            // alive. The explicit size lets the data contain zero bytes.
            Set(CURLOPT_POSTFIELDS, upload->data.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->data.size()));
        }
        // Setting the post fields already makes it a POST, and without them it is a GET. Only
        // another combination, such as PUT with a body, needs naming.
        if (settings.method != (settings.uploadHandler ? "POST" : "GET"))
            Set(CURLOPT_CUSTOMREQUEST, settings.method.c_str());
        settings.downloadHandler->text.clear();
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, settings.downloadHandler.get());
    }

    // libcurl passes 1 as the unnamed size, so count is in bytes. A body of exactly sizeLimit
    // fits. With a limit of 100 and 95 bytes held, a piece of 10 is refused whole, which ends the
    // transfer with CURLE_WRITE_ERROR and leaves the 95 in place.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* handler) {
        auto& download = *static_cast<DownloadHandler*>(handler);
        if (download.text.size() + count > download.sizeLimit)
            return CURL_WRITEFUNC_ERROR;
        download.text.append(bytes, count);
        return count;
    }

    // The outcome is judged before the status: a 404 whose body breaks off is a ConnectionError
    // with code 404, and a complete one is a ProtocolError.
    WebResponse ResponseFor(CURLcode outcome) const {
        long code = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &code);
        if (outcome == CURLE_WRITE_ERROR)
            return {WebRequestResult::DataProcessingError, code, "The answer is too long"};
        if (outcome != CURLE_OK)
            return {WebRequestResult::ConnectionError, code, curl_easy_strerror(outcome)};
        if (code >= FirstErrorStatus)
            return {WebRequestResult::ProtocolError, code, fmt::format("HTTP status {}", code)};
        return {WebRequestResult::Success, code};
    }

    WebRequestSettings settings;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    // Declared after the settings and the header list, so it is destroyed before them and never
    // points at freed memory.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    CompletionSource<WebResponse> done;
};

/// The transfers that are under way. Until the first, libcurl is not even started.
class Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        FrameLoop::On(Phase::Platform, [this] { Poll(); }).Forget();
    }

    Task<WebResponse> Start(const WebRequestSettings& settings, const TextMap& headers) {
        auto transfer = std::make_unique<Transfer>(settings, headers);
        CURL* handle = transfer->Handle();
        if (const CURLMcode status = curl_multi_add_handle(multi, handle); status != CURLM_OK)
            throw Error(fmt::format("A request could not be started: {}", curl_multi_strerror(status)));
        // The handle is the key by which Finish finds the transfer again. Had adding it failed,
        // the exception would have destroyed the transfer before it entered the map.
        return (running[handle] = std::move(transfer))->GetTask();
    }

private:
    void Poll() {
        if (running.empty())
            return;
        int count = 0;
        curl_multi_perform(multi, &count);
        // Here count only receives the number of messages left; a null message ends the loop. Both
        // fields are copied into the arguments because removing the handle invalidates the
        // message.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count))
            Finish(message->easy_handle, message->data.result);
    }

    void Finish(CURL* handle, CURLcode outcome) {
        curl_multi_remove_handle(multi, handle);
        // The extracted node keeps the transfer alive to the end of this statement, while the map
        // no longer lists it when the task completes.
        running.extract(handle).mapped()->Finish(outcome);
    }

    CURLM* multi;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
};

} // namespace

Task<WebResponse> StartTransfer(const WebRequestSettings& settings, const TextMap& headers) {
    return ProcessWide<Transfers>().Start(settings, headers);
}

} // namespace Engine::Detail

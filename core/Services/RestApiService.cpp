/*
 * Posts JSON and folds the outcome into one result. `Post` answers at once when there is no
 * network; otherwise it turns the data into text and hands it to the coroutine `PostText`, which
 * adds the headers, sends, and gives back either the body or a status code.
 */
#include "core/Services/RestApiService.h"

#include "core/Diagnostics/WebRequestReport.h"
#include "engine/Device/Device.h"
#include "engine/Localization/Localization.h"

#include <nlohmann/json.hpp>

namespace Ondrel::Core::Services {

// Not a coroutine itself: `data` is fully read before the call returns, so the caller need not
// keep it. `PostText` takes its strings by value, because they must last while it is suspended.
Task<RestApiServiceResult> RestApiService::Post(std::string url, const nlohmann::json& data) {
    if (!Device::Current().isNetworkReachable)
        return Task<RestApiServiceResult>::FromResult(NoInternetConnection());

    // A pasted text may hold bytes that are not UTF-8.
    return PostText(std::move(url), data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Task<RestApiServiceResult> RestApiService::PostText(std::string url, std::string json) {
    constexpr std::int64_t Ok = 200;
    const auto request = WebRequest::Post(url, UploadHandler::Json(json));
    SetDefaultRequestHeader(*request);
    try {
        co_await request->Send();
        // Other codes in the success range count as errors too: a 204 comes back as the number
        // 204.
        if (request->Response().code == Ok)
            co_return request->DownloadedText();
    } catch (const WebRequestError& failure) {
        // After the report, control goes on to the return of the status code below.
        Diagnostics::ReportFailedRequest(diagnostics, failure, {{"Url", url}, {"Conten", json}});
    }
    co_return request->Response().code;
}

void RestApiService::SetDefaultRequestHeader(WebRequest& request) const {
    // Any platform but Android is reported as iOS.
    const bool isAndroid = Device::Current().platform == RuntimePlatform::Android;
    request.SetRequestHeader("Content-Type", "application/json");
    request.SetRequestHeader("cache-control", "no-cache");
    request.SetRequestHeader("clientapp-os", isAndroid ? "Android" : "iOS");
    request.SetRequestHeader("clientapp-application", EnumName(appInfo.applicationName));
    request.SetRequestHeader("clientapp-versionCode", std::to_string(buildInfo.version.VersionCode()));
    request.SetRequestHeader("clientapp-store", EnumName(buildInfo.store));
    request.SetRequestHeader("clientapp-appId", buildInfo.applicationIdentifier.ToString());
    // The services know these two by this spelling.
    request.SetRequestHeader("clinetapp-installId", appInfo.installId.ToString());
    request.SetRequestHeader("clinetapp-localeCode", Engine::Localization::Current().SelectedLocale().Code());
}

} // namespace Ondrel::Core::Services

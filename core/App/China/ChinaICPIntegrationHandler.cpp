/*
 * Posts the installation's stored identifier and a group to the counter, after checking the store
 * and the network. The endpoint is read and the identifier made only once both checks have passed,
 * so a request that is skipped needs neither.
 */
#include "core/App/China/ChinaICPIntegrationHandler.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "core/Diagnostics/WebRequestReport.h"
#include "engine/Base/Log.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"

namespace Ondrel::Core::China {

std::string ChinaICPIntegrationHandler::ChinaId() {
    using namespace Player::StoredSettingsUtility;
    if (!HasEncryptedKey(ChinaIdPreferenceKey))
        WriteEncryptedText(ChinaIdPreferenceKey, Guid::New().ToString());
    // Reading back what was stored gives the first call the same path and result as later ones.
    return ReadEncryptedText(ChinaIdPreferenceKey, "");
}

Task<> ChinaICPIntegrationHandler::SendIntegrationRequestFor(std::string group) {
    if (buildInfo.store != Store::AppStoreChina || !Device::Current().isNetworkReachable)
        co_return;
    const std::string endpoint = BuildConfig::Text("endpoints.chinaCounter");
    const auto request = WebRequest::Post(endpoint, UploadHandler::Form({{"clientId", ChinaId()}, {"group", group}}));
    Log::Info("Sending request to {}", endpoint);
    // Only a failed web request is absorbed; any other error still reaches whoever awaits the
    // task.
    try {
        co_await request->Send();
    } catch (const WebRequestError& failure) {
        Diagnostics::ReportFailedRequest(diagnosticsService, failure, {{"Url", endpoint}});
    }
}

} // namespace Ondrel::Core::China

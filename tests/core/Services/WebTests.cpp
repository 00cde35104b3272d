#include "core/App/China/ChinaICPIntegrationHandler.h"
#include "core/Services/RestApiService.h"
#include "core/System/Web/WebRequestExtensions.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"
#include "engine/Localization/Localization.h"
#include "engine/Storage/KeyValueStore.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Device/TestDevice.h"
#include "tests/support/Network/LoopbackServer.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Services/Recorders.h"

#include <nlohmann/json.hpp>

namespace Ondrel::Core {
namespace {

using Services::RestApiServiceResult;
using Testing::AwaitNetwork;
using testing::ElementsAre;
using testing::Pair;
using WebRequestExtensions::SendWebRequestWithRetry;

class Web : public Testing::SceneTest {
protected:
    RestApiServiceResult Post(const std::string& url) {
        const auto rest = std::make_shared<Services::RestApiService>(diagnostics, app, build);
        return AwaitNetwork(rest->Post(url, {{"Email", "é@b.example"}}));
    }

    std::shared_ptr<WebRequest> Request() const { return WebRequest::Post(server.Url("/"), UploadHandler::Json("[]")); }

    Testing::TestDevice device;
    Testing::LoopbackServer server;
    Testing::DiagnosticsRecorder diagnostics;
    BuildInfo build{ReleaseType::Production, Store::Amazon, {1, 2, 3, 4}, {"example.game"}};
    ApplicationInfo app{ApplicationName::KeltorGame};
};

TEST_F(Web, APostCarriesTheNineHeadersInOrder) {
    Engine::Localization::Current().SetSelectedLocale({{"de"}});
    server.Answer("/join", {{.body = "welcome"}});
    EXPECT_EQ(Post(server.Url("/join")), RestApiServiceResult("welcome"));

    const Testing::HttpRequest& request = server.Requests().at(0);
    EXPECT_EQ(request.body, R"({"Email":"é@b.example"})");
    EXPECT_THAT(request.headers,
                ElementsAre(testing::Key("Host"), testing::Key("Accept"), Pair("Content-Type", "application/json"),
                            Pair("cache-control", "no-cache"), Pair("clientapp-os", "iOS"),
                            Pair("clientapp-application", "KeltorGame"), Pair("clientapp-versionCode", "1020304"),
                            Pair("clientapp-store", "Amazon"), Pair("clientapp-appId", "example.game"),
                            Pair("clinetapp-installId", Guid().ToString()), Pair("clinetapp-localeCode", "de"),
                            testing::Key("Content-Length")));
}

TEST_F(Web, OnlyStatus200IsASuccessAndOnlyFailedTransfersAreReported) {
    const std::string url = server.Url("/");
    server.Answer("/", {{.status = 200}, {.status = 204}, {.status = 404}, {.status = 500}});
    EXPECT_TRUE(Post(url).IsSuccess());
    EXPECT_EQ(Post(url), RestApiServiceResult(204));
    EXPECT_EQ(Post(url), RestApiServiceResult(404));
    EXPECT_EQ(Post(url), RestApiServiceResult(500));
    EXPECT_EQ(Post(server.RefusingUrl()), RestApiServiceResult(0));
    Device::Current().isNetworkReachable = false;
    EXPECT_EQ(Post(url), RestApiServiceResult(Services::NoInternetConnection()));

    EXPECT_EQ(server.Requests().size(), 4);
    ASSERT_EQ(diagnostics.reports.size(), 3);
    EXPECT_THAT(diagnostics.reports[0].properties,
                ElementsAre(Pair("Url", url), Pair("Conten", server.Requests()[0].body),
                            Pair("response.result", "ProtocolError"), Pair("response.responseCode", "404"),
                            testing::Key("response.error")));
    EXPECT_EQ(diagnostics.reports[2].properties.At("response.result"), "ConnectionError");
}

TEST_F(Web, APostThatIsNeverAnsweredTimesOutWithoutHoldingUpTheFrames) {
    const auto impatient = BuildConfig::Override(R"({"requestTimeoutSeconds": 1})");
    server.Answer("/", {Testing::HttpAnswer::Silence()});
    const auto rest = std::make_shared<Services::RestApiService>(diagnostics, app, build);
    const auto posting = rest->Post(server.Url("/"), {{"Email", "a@b.example"}});

    // The server reads only between frames: it sees the request while the post waits only if no frame waited for it.
    Testing::RunNetworkUntil([&] { return !server.Requests().empty(); });
    EXPECT_FALSE(posting.IsCompleted());

    EXPECT_EQ(AwaitNetwork(posting), RestApiServiceResult(0));
    EXPECT_EQ(diagnostics.reports.at(0).properties.At("response.error"), "Timeout was reached");
}

TEST_F(Web, ARetryWaitsInGameTimeAndAnswersIntoTheCallersHandler) {
    server.Answer("/", {{.status = 500, .body = "sorry"}, {.body = "at last"}});
    const auto request = Request();
    const auto sending = SendWebRequestWithRetry(request, 3, 10s);
    Testing::RunNetworkUntil([&] { return request->Response().code == 500; });
    Run(9s);
    EXPECT_EQ(server.Requests().size(), 1);
    Run(1.1s);

    EXPECT_NE(AwaitNetwork(sending), request);
    EXPECT_EQ(request->DownloadedText(), "at last");
    EXPECT_EQ(server.Requests().at(1).body, "[]");

    const auto lucky = Request();
    EXPECT_EQ(AwaitNetwork(SendWebRequestWithRetry(lucky, 3, 10s)), lucky);
}

TEST_F(Web, RetriesEndWithTheFirstFailureInside) {
    EXPECT_RAISES(SendWebRequestWithRetry(Request(), 0, 0s).Result(), ArgumentError, "less or equal 0!");
    server.Answer("/", {{.status = 503}, {.status = 500}});
    try {
        AwaitNetwork(SendWebRequestWithRetry(Request(), 2, 0s));
        FAIL();
    } catch (const WebRequestRetryException& error) {
        EXPECT_STREQ(error.what(), "Couldn't send a WebRequest with retry. Exceeded retry attempts limit of 2.");
        EXPECT_RAISES(std::rethrow_exception(error.Cause()), WebRequestError, "503");
    }
    EXPECT_EQ(server.Requests().size(), 3);
}

TEST_F(Web, OnlyAChinaBuildWithANetworkPingsTheCounter) {
    using China::ChinaICPIntegrationHandler;
    const std::string url = server.Url("/counter.php");
    const auto endpoint = BuildConfig::Override(nlohmann::json{{"endpoints", {{"chinaCounter", url}}}}.dump());
    const auto ping = [&](Store store, bool isOnline) {
        Device::Current().isNetworkReachable = isOnline;
        ChinaICPIntegrationHandler handler(diagnostics, {.store = store});
        AwaitNetwork(handler.SendIntegrationRequestFor("a&b"));
    };
    ping(Store::AppStore, true);
    ping(Store::AppStoreChina, false);
    KeyValueStore::Current().Save();
    EXPECT_TRUE(std::filesystem::is_empty(device.DataFolder())) << "no identifier is made";

    server.Answer("/counter.php", {{.status = 200}, {.status = 500}});
    ping(Store::AppStoreChina, true);
    ping(Store::AppStoreChina, true);
    const auto isThePing = testing::Field(&Testing::HttpRequest::body,
                                          "clientId=" + ChinaICPIntegrationHandler::ChinaId() + "&group=a%26b");
    EXPECT_THAT(server.Requests(), ElementsAre(isThePing, isThePing));
    ASSERT_EQ(diagnostics.reports.size(), 1);
    EXPECT_THAT(diagnostics.reports[0].properties,
                ElementsAre(Pair("Url", url), Pair("response.result", "ProtocolError"),
                            Pair("response.responseCode", "500"), testing::Key("response.error")));
}

TEST_F(Web, ARefusalAndASilenceFailAnAttemptAndAPingAlike) {
    server.Answer("/", {Testing::HttpAnswer::Silence()});
    China::ChinaICPIntegrationHandler handler(diagnostics, {.store = Store::AppStoreChina});
    for (const std::string& url : {server.RefusingUrl(), server.Url("/")}) {
        const nlohmann::json settings{{"requestTimeoutSeconds", 0.2}, {"endpoints", {{"chinaCounter", url}}}};
        const auto impatient = BuildConfig::Override(settings.dump());
        const auto request = WebRequest::Post(url, UploadHandler::Json("[]"));
        EXPECT_THROW(AwaitNetwork(SendWebRequestWithRetry(request, 1, 0s)), WebRequestRetryException) << url;
        AwaitNetwork(handler.SendIntegrationRequestFor("group"));
    }

    ASSERT_EQ(diagnostics.reports.size(), 2);
    for (const auto& report : diagnostics.reports)
        EXPECT_EQ(report.properties.At("response.result"), "ConnectionError");
}

} // namespace
} // namespace Ondrel::Core

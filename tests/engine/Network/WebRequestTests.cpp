/*
 * Sends requests to a server on the local machine and checks what arrives, what comes back and how
 * failures are sorted. A request starts with Send and can be sent only once; its outcome is read
 * from the exception, the response and the downloaded text. The answers for a path are set up
 * before the request that needs them.
 */
#include "engine/Network/WebRequest.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Network/LoopbackServer.h"

namespace Engine {
namespace {

using Testing::AwaitNetwork;
using Testing::HttpAnswer;

class Http : public testing::Test {
protected:
    static std::shared_ptr<WebRequest> Get(std::string url) {
        return std::make_shared<WebRequest>(WebRequestSettings{.url = std::move(url)});
    }

    Testing::LoopbackServer server;
};

TEST_F(Http, APostIsDeliveredThroughARedirect) {
    const std::string longAnswer(500'000, 'x');
    server.Answer("/old", {{.status = 302, .headers = {{"Location", "/new"}}}});
    server.Answer("/new", {{.body = longAnswer}});
    // Form fields are percent-encoded by UTF-8 byte: the space is %20, é is the two bytes %C3%A9,
    // and & and = are escaped so that they cannot end the value. An empty value still leaves "c=".
    const auto request = WebRequest::Post(server.Url("/old"), UploadHandler::Form({{"a b", "é&="}, {"c", ""}}));
    request->SetRequestHeader("Empty", "");
    AwaitNetwork(request->Send());

    EXPECT_EQ(request->DownloadedText(), longAnswer);
    // Request 0 went to the old address. This one followed the redirect and must still be a POST
    // with its body and headers.
    const Testing::HttpRequest& arrived = server.Requests().at(1);
    EXPECT_EQ(arrived.method, "POST");
    EXPECT_EQ(arrived.body, "a%20b=%C3%A9%26%3D&c=");
    EXPECT_EQ(arrived.headers.At("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(arrived.headers.At("Empty"), "");
    EXPECT_RAISES(request->Send().Result(), InvalidOperationError, "only once");
}

TEST_F(Http, EveryFailureHasItsKind) {
    using enum WebRequestResult;
    // Longer than a download may be by default, so the transfer is broken off although the server
    // answered 200.
    server.Answer("/huge", {{.body = std::string(3'000'000, 'x')}});
    server.Answer("/file", {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}});
    server.Answer("/loop", {{.status = 302, .headers = {{"Location", "/loop"}}}});
    // The code is that of the last answer received, so a refused or endless redirect keeps 302,
    // and it is 0 when no answer ever came.
    const std::tuple<std::string, WebRequestResult, int> cases[] = {
        {server.Url("/absent"), ProtocolError, 404}, {server.Url("/huge"), DataProcessingError, 200},
        {server.Url("/file"), ConnectionError, 302}, {server.Url("/loop"), ConnectionError, 302},
        {server.RefusingUrl(), ConnectionError, 0},  {"file:///etc/passwd", ConnectionError, 0},
        {"not an address", ConnectionError, 0},
    };
    for (const auto& [url, result, code] : cases) {
        SCOPED_TRACE(url);
        const auto request = Get(url);
        EXPECT_THROW(AwaitNetwork(request->Send()), WebRequestError);
        EXPECT_EQ(request->Response().result, result);
        EXPECT_EQ(request->Response().code, code);
        EXPECT_LE(request->DownloadedText().size(), DownloadHandler().sizeLimit);
        // The system's user list contains "root", so finding it would mean that a local file had
        // been read.
        EXPECT_THAT(request->DownloadedText(), testing::Not(testing::HasSubstr("root")));
    }
}

TEST_F(Http, ASilentServerHoldsUpNeitherTheFramesNorOtherRequests) {
    server.Answer("/silent", {HttpAnswer::Silence()});
    server.Answer("/quick", {{.body = "here"}});
    const Task<> silent = Get(server.Url("/silent"))->Send();
    // Waits until the server has received the silent request, so that it is really under way when
    // the quick one starts.
    Testing::RunNetworkUntil([&] { return !server.Requests().empty(); });
    AwaitNetwork(Get(server.Url("/quick"))->Send());
    EXPECT_FALSE(silent.IsCompleted());
}

TEST_F(Http, AHeaderCannotSmuggleInAnother) {
    const auto request = Get(server.Url());
    // A line break ends a header in HTTP, so one in a value or a name would let the rest pass as a
    // header of its own. It is refused when the header is set, before anything is sent.
    EXPECT_THROW(request->SetRequestHeader("Name", "a\r\nInjected: 1"), ArgumentError);
    EXPECT_THROW(request->SetRequestHeader("Name", "a\nb"), ArgumentError);
    EXPECT_THROW(request->SetRequestHeader("Injected: 1\r\nName", "a"), ArgumentError);
}

} // namespace
} // namespace Engine

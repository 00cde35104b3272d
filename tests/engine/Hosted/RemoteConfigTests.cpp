/*
 * Checks signing in to the hosted services and fetching settings against a server on the local
 * machine. The order matters: initialise, sign in, then fetch with the token received. A good
 * answer is also stored in the data folder, so a new client starts from it, while a bad one must
 * change neither the client nor the stored copy. Failures are compared by their kind and code.
 */
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"
#include "engine/Hosted/PlatformServices.h"
#include "engine/Hosted/RemoteConfigClient.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Device/TestDevice.h"
#include "tests/support/Network/LoopbackServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {
namespace {

using Testing::AwaitNetwork;
using Testing::HttpAnswer;

// The values cover the kinds a reader may ask for. Their order matters, since the keys are
// expected back in the order they were sent, and 1e12 is too large for an int.
constexpr const char* GoodAnswer = R"({"environmentId": "e1", "assignmentId": "a1",
    "settings": {"on": true, "count": 3, "text": "hi", "big": 1e12, "list": [1, 2]}})";

class HostedServices : public testing::Test {
protected:
    HostedServices() {
        // The services are shared by the whole process, so whatever an earlier test signed in to
        // is dropped first.
        services = {};
        // The fixture answers every step well; a test replaces only the answers it wants to go
        // wrong.
        server.Answer("/v1/initialize", {{.body = "{}"}});
        server.Answer("/v1/sign-in", {{.body = R"({"accessToken": "secret"})"}});
        server.Answer("/v1/config", {{.body = GoodAnswer}});
    }

    // Signing in fails unless initialising has finished, so the two are awaited one after the
    // other.
    void SignIn() {
        AwaitNetwork(services.Initialize({"staging"}));
        AwaitNetwork(services.SignInAnonymously());
    }

    // The first argument ends up under "user" in the request and the second under "app".
    Task<RuntimeConfig> Fetch() { return client.Fetch(nlohmann::ordered_json::object(), {{"build", 7}}); }

    /// Such as "AuthenticationError 401".
    static std::string FailureOf(const Task<>& task) {
        // Gives "none" when the task succeeds. Other kinds of exception are not caught and fail
        // the test.
        try {
            AwaitNetwork(task);
            return "none";
        } catch (const AuthenticationError& error) {
            return fmt::format("AuthenticationError {}", error.ErrorCode());
        } catch (const RequestFailedError& error) {
            return fmt::format("RequestFailedError {}", error.ErrorCode());
        }
    }

    Testing::LogRecorder log;
    Testing::TestDevice device;
    Testing::LoopbackServer server;
    // Members are initialised in the order they are declared, so the server already has an address
    // here. The doubled braces are literal ones to fmt.
    Subscription endpoint =
        BuildConfig::Override(fmt::format(R"({{"endpoints": {{"platformServices": "{}"}}}})", server.Url()));
    PlatformServices& services = PlatformServices::Current();
    RemoteConfigClient client;
};

TEST_F(HostedServices, WithoutAnEndpointEverythingAnswersAtOnce) {
    // Removes the override, and with it the address of the local server. The results below are
    // read without running the network at all.
    endpoint.Dispose();
    Device::Current().isNetworkReachable = false;
    EXPECT_TRUE(RemoteConfigClient::CheckForInternetConnection());
    services.Initialize({"production"}).Result();
    services.SignInAnonymously().Result();
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_EQ(Fetch().Result().Origin(), ConfigOrigin::Default);
}

TEST_F(HostedServices, AFetchSpeaksTheProtocolAndItsAnswerOutlastsTheRun) {
    SignIn();
    client.SetCustomUserId("u1");
    client.SetEnvironmentId("e1");
    const RuntimeConfig config = AwaitNetwork(Fetch());

    EXPECT_THAT(server.Requests().at(0).body, testing::HasSubstr(R"("environmentName":"staging")"));
    // Request 0 initialises, 1 signs in and 2 fetches, so the token from the second answer must
    // appear in the third request.
    EXPECT_EQ(server.Requests().at(2).headers.At("Authorization"), "Bearer secret");
    EXPECT_EQ(server.Requests().at(2).body, R"({"userId":"u1","environmentId":"e1","user":{},"app":{"build":7}})");
    EXPECT_EQ(config.Origin(), ConfigOrigin::Remote);
    EXPECT_EQ(config.AssignmentId(), "a1");
    EXPECT_THAT(config.Keys(), testing::ElementsAre("on", "count", "text", "big", "list"));
    EXPECT_EQ(config.GetString("text", ""), "hi");
    EXPECT_EQ(config.GetJson("list"), "[1,2]");
    // A bool, a text, a number beyond the range of int and a missing key all give the fallback
    // instead of a converted value.
    for (const char* notAnInt : {"on", "text", "big", "absent"})
        EXPECT_EQ(config.GetInt(notAnInt, -1), -1) << notAnInt;

    // A new client stands for the next run of the game: it starts from the stored answer before
    // fetching anything.
    EXPECT_EQ(RemoteConfigClient().AppConfig().Origin(), ConfigOrigin::Cached);
    EXPECT_TRUE(RemoteConfigClient().AppConfig().GetBool("on", false));
    // Unreadable JSON in the stored copy is treated as if there were none.
    std::ofstream(device.DataFolder() / "remote-config.json") << "[";
    EXPECT_EQ(RemoteConfigClient().AppConfig().Origin(), ConfigOrigin::Default);
}

TEST_F(HostedServices, ABadAnswerLeavesTheSettingsAsTheyWere) {
    SignIn();
    AwaitNetwork(Fetch());
    // An HTTP error keeps its status as the code. The refused redirect to a local file gives 1,
    // and an answer that arrives but cannot be used gives 2. The last two cases are JSON nested
    // 30,000 deep and a valid answer made far too long by spaces.
    const std::pair<HttpAnswer, const char*> cases[] = {
        {{.status = 500}, "RequestFailedError 500"},
        {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, "RequestFailedError 1"},
        {{.body = ""}, "RequestFailedError 2"},
        {{.body = "<html>\xFF"}, "RequestFailedError 2"},
        {{.body = R"({"environmentId": "e", "assignmentId": "a", "settings": [1]})"}, "RequestFailedError 2"},
        {{.body = std::string(30'000, '[')}, "RequestFailedError 2"},
        {{.body = GoodAnswer + std::string(100'000, ' ')}, "RequestFailedError 2"},
    };
    for (const auto& [answer, failure] : cases) {
        server.Answer("/v1/config", {answer});
        EXPECT_EQ(FailureOf(Fetch()), failure);
        EXPECT_EQ(client.AppConfig().GetInt("count", 0), 3);
        // The new client reads the stored copy, which shows that the bad answer did not overwrite
        // it.
        EXPECT_EQ(RemoteConfigClient().AppConfig().GetInt("count", 0), 3);
    }
}

TEST_F(HostedServices, StartingFailsInKindsAndCanBeTriedAgain) {
    // The answers are given in turn, so the first attempt fails and the second succeeds.
    server.Answer("/v1/initialize", {{.status = 503}, {.body = "{}"}});
    const Task<> initializing = services.Initialize({"staging"});
    // The state changes as soon as the call is made, before the network has run.
    EXPECT_EQ(services.State(), ServicesInitializationState::Initializing);
    EXPECT_THROW(AwaitNetwork(initializing), ServicesInitializationError);
    EXPECT_EQ(services.State(), ServicesInitializationState::Uninitialized);
    EXPECT_THROW(services.SignInAnonymously().Result(), ServicesInitializationError);
    AwaitNetwork(services.Initialize({"staging"}));

    // The token becomes part of a request header, where its line break would start another one, so
    // the answer counts as unusable with code 2.
    server.Answer("/v1/sign-in", {{.status = 401}, {.status = 429}, {.body = R"({"accessToken": "a\r\nb: c"})"}});
    EXPECT_EQ(FailureOf(services.SignInAnonymously()), "AuthenticationError 401");
    EXPECT_EQ(FailureOf(services.SignInAnonymously()), "RequestFailedError 429");
    EXPECT_EQ(FailureOf(services.SignInAnonymously()), "RequestFailedError 2");
    EXPECT_FALSE(services.IsSignedIn());
}

} // namespace
} // namespace Engine

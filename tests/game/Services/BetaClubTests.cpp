/*
 * Plays the sign-up form of the club against a server on the same machine. A test first lists the
 * server's answers, which are used up one for each request, then opens the form with the server's
 * address in its configuration and taps through it. What counts is the step that the form shows,
 * together with the requests that arrived and the events that were logged. The last two tests
 * leave the form aside: one looks at when the parents' section offers the club, the other at how
 * visits are counted.
 */
#include "content/Keys.h"
#include "engine/Device/Device.h"
#include "engine/UI/Controls/InputField.h"
#include "game/App/Configuration/RemoteConfigService.h"
#include "game/Scenes/BetaTestersClub/BetaTestersClub.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Network/LoopbackServer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;

class BetaClubTest : public GameTest {
protected:
    static constexpr const char* JoinPath = "/api/v2/joinrequests";

    void OpenForm() {
        // Set before the boot, so that the game starts with this address. The game adds the rest
        // of JoinPath behind "/api" itself.
        Configure(R"({"endpoints": {"betaClub": ")" + server.Url("/api") + R"("}})");
        Boot();
        Await(TheGame().Navigation().GoTo(Ondrel::AssetReferenceScene(Content::Keys::BetaClub), 0s, true));
        Tap("club.join");
        Settle();
    }

    void Enter(const std::string& text) {
        // Empties the field first, so that Enter replaces the text, whereas Type by itself adds to
        // it.
        See("Email").Get<UI::InputField>().SetText("");
        Type(See("Email"), text);
    }

    void TapAndAwait(const char* button, const char* step) {
        Tap(button);
        RunNetworkUntil([&] { return Sees(step); });
    }

    LoopbackServer server;
};

TEST_F(BetaClubTest, TheSignUpArrivesAfterFailuresWithTheCorrectedAddress) {
    // Two answers for three attempts: the one without a network must not reach the server. The
    // first retry gets the 500, the second succeeds.
    server.Answer(JoinPath, {{.status = 500}, {}});
    OpenForm();
    Enter("Zoë@example.co");

    Device::Current().isNetworkReachable = false;
    TapAndAwait("club.form.send", "Error");
    Device::Current().isNetworkReachable = true;
    TapAndAwait("club.form.retry", "Error");
    EXPECT_THAT(Events(), Not(Contains(HasSubstr("JoinRequestSubmitted"))));
    // Adds one letter to the address in the form, turning ".co" into ".com". That the second
    // request carries it shows that a retry sends the field's present text.
    Type(See("Email"), "m");
    TapAndAwait("club.form.retry", "Success");

    EXPECT_THAT(server.Requests(), ElementsAre(Field(&HttpRequest::body, R"({"Email":"Zoë@example.co"})"),
                                               Field(&HttpRequest::body, R"({"Email":"Zoë@example.com"})")));
    EXPECT_THAT(Events(), IsSupersetOf({"Action: group=BetaTesters, action=ScreenOpened, source=JoinDialog",
                                        "Action: group=BetaTesters, action=ButtonClicked, source=JoinButton",
                                        "Action: group=BetaTesters, action=JoinRequestSubmitted, "
                                        "source=Zoë@example.com"}));
    EXPECT_FALSE(Sees("close"));
    Tap("club.form.finish");
    WaitForScene(Content::Keys::Home);
}

TEST_F(BetaClubTest, AServerThatAnswersBadlyOrNotAtAllGivesAnErrorAndChangesNoSetting) {
    // Keeps the wait short for the answer that never comes.
    Configure(R"({"requestTimeoutSeconds": 1})");
    // One answer for each tap: two redirects to places that must not be followed to a success, a
    // large broken body, a refusal, silence, and at last a success whose body is a list.
    server.Answer(JoinPath, {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}},
                             {.status = 302, .headers = {{"Location", LoopbackServer::RefusingUrl()}}},
                             {.status = 200, .body = std::string(3'000'000, '{')},
                             {.status = 400, .body = "<html>"},
                             HttpAnswer::Silence(),
                             {.body = "[1, true]"}});
    OpenForm();
    const auto& club = TheGame().RemoteConfig().BetaClub();
    // Copied before the answers arrive, to be compared with the address afterwards.
    const std::string endpoint = club.GetApiEndpointUrl();
    Enter("sam@example.com");

    TapAndAwait("club.form.send", "Error");
    // The first answer went to the send button, so the retries 2 to 5 meet the other bad ones and
    // the sixth attempt succeeds.
    for (int answer = 2; answer <= 5; ++answer)
        TapAndAwait("club.form.retry", "Error");
    TapAndAwait("club.form.retry", "Success");

    EXPECT_EQ(server.Requests().size(), 6);
    EXPECT_EQ(club.GetApiEndpointUrl(), endpoint);
    EXPECT_FALSE(club.IsEnabled().Value());
}

TEST_F(BetaClubTest, TheFormCanBeClosedAtEveryStepAndStartsAfresh) {
    // The first closing happens before anything is sent, so the silence meets the second form and
    // the 500 the third.
    server.Answer(JoinPath, {HttpAnswer::Silence(), {.status = 500}});
    OpenForm();
    const auto closeAndOpenAgain = [&] {
        Tap("close");
        Settle();
        EXPECT_FALSE(Scenes::Active().FindChild("JoinForm"));
        Tap("club.join");
        Settle();
        EXPECT_TRUE(Sees("club.form.placeholder"));
    };
    closeAndOpenAgain();

    Enter("sam@example.com");
    TapAndAwait("club.form.send", "Waiting");
    // The request must have arrived before the form closes, or the silent answer might still be
    // waiting for the next form.
    RunNetworkUntil([&] { return !server.Requests().empty(); });
    closeAndOpenAgain();

    Enter("sam@example.com");
    TapAndAwait("club.form.send", "Error");
    closeAndOpenAgain();
}

TEST_F(BetaClubTest, TheFieldTakesAnyTextAndOnlyAnAddressCanBeSent) {
    const std::string veryLong(200'000, 'a');
    // The flag tells whether the text can be sent. A line break after the address does no harm,
    // but a space before it does.
    const std::vector<std::pair<std::string, bool>> texts{
        {"sam@example.com", true},   {"sam@example", false},     {"sam@example.com\r\n", true},
        {" sam@example.com", false}, {"сэм@пример.рф", true},    {"<b>{0}</b> %s\"", false},
        {veryLong, false},           {"sam@" + veryLong, false}, {std::string(50'000, '@'), false},
    };
    OpenForm();
    EXPECT_FALSE(IsReachable(See("club.form.send")));

    for (const auto& [text, isAddress] : texts) {
        Enter(text);
        // Shows only the first 40 bytes, as some texts are very long.
        EXPECT_EQ(IsReachable(See("club.form.send")), isAddress) << text.substr(0, 40);
    }
}

TEST_F(BetaClubTest, PastedBytesThatAreNoTextDoNotHangTheForm) {
    server.Answer(JoinPath, {{}});
    OpenForm();

    // The byte 0xFF occurs nowhere in valid UTF-8.
    Enter("sam\xFF@example.com");

    TapAndAwait("club.form.send", "Success");
}

TEST_F(BetaClubTest, TheEntryShowsOnlyWhenTheClubIsOnAndMoreLevelsAreDoneThanItAsksFor) {
    server.Answer("/v1/initialize", {{.body = "{}"}});
    server.Answer("/v1/sign-in", {{.body = R"({"accessToken": "token"})"}});
    Configure(R"({"endpoints": {"platformServices": ")" + server.Url() + R"("}})");
    StoreProgress("Addition20", 5);
    StoreProgress("Fractions", 3);
    const auto answer = [&](const std::string& settings) {
        server.Answer("/v1/config",
                      {{.body = R"({"environmentId":"e","assignmentId":"a","settings":)" + settings + "}"}});
    };
    // Starts on the home screen and ends in the parents' section, so each further call needs a tap
    // on "back" before it.
    const auto isOfferedWith = [&](const std::string& settings) {
        answer(settings);
        AwaitNetwork(TheGame().RemoteConfigService().InitializeAndFetchConfig({}));
        Tap("parents");
        PassParentGate();
        WaitForScene(Content::Keys::ParentsSection);
        Settle();
        return Sees("club.open");
    };
    // Must be there before the launch, which fetches the configuration by itself. The three
    // requests awaited below match the three paths answered.
    answer("{}");
    Launch();
    RunNetworkUntil([&] { return server.Requests().size() == 3; });
    WaitForScene(Content::Keys::Home);

    // The stored progress makes 5 + 3 = 8 levels. Here the limit of 0 is passed but the club is
    // off; next it is on, but 8 is not more than 8; last it is on with the default limit.
    EXPECT_FALSE(isOfferedWith(R"({"BetaTesters.NumberOfLevelsToShowAfter": 0})"));
    Tap("back");
    EXPECT_FALSE(isOfferedWith(R"({"BetaTesters.Enabled": true, "BetaTesters.NumberOfLevelsToShowAfter": 8})"));
    Tap("back");
    ASSERT_TRUE(isOfferedWith(R"({"BetaTesters.Enabled": true})"));
    Tap("club.open");
    WaitForScene(Content::Keys::BetaClub);
    Tap("back");
    WaitForScene(Content::Keys::ParentsSection);
}

TEST_F(BetaClubTest, AVisitCountsOnceAndACounterWithoutAVariableIsAnError) {
    // Shared with the counters, so that the count outlasts each scene and can be read here.
    const auto visits = std::make_shared<Vastrum::Infrastructure::Variables::GlobalIntegerVariable>();
    const auto visit = [&](const auto& variable) {
        Await(Scenes::Load("Club", [variable](SceneObject& root) {
            root.Add<Vastrum::App::VisitsCounter>().visitsCounterVariable = variable;
        }));
        // Several frames for each visit, so a counter that added one each frame would end above 2.
        Step(3);
    };

    visit(visits);
    visit(visits);
    EXPECT_EQ(visits->Value(), 2);

    visit(nullptr);
    // Exactly one error, although the scene ran for several frames.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("MissingReferenceError")));
}

} // namespace
} // namespace Testing

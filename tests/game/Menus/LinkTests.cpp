/*
 * Follows the ways out of the game, to an email, a web link or a store page, and checks that the
 * parent gate stands before those that have one. Links are not really opened but recorded by the
 * test device, whose list tells what was opened and how often. Some cases walk through the real
 * menus, while others put a single button on an extra screen and set it up by hand. Two cases stay
 * inside the game and look at the progress reset and the privacy text.
 */
#include "content/Kit/Dialog.h"
#include "content/ParentGate/ParentGate.h"
#include "content/Parents/Privacy.h"
#include "core/Hosting/GameHost.h"
#include "game/App/State/GameUpdateState.h"
#include "game/App/UI/Buttons/LinkButton.h"
#include "game/App/UI/OtherGamesDialog/NewGameAdsDialog.h"
#include "game/App/UI/OtherGamesDialog/OndrelApp.h"
#include "game/Scenes/ContactUs/ContactUsButton.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::App::MF;
using namespace Vastrum::Zephrane::Scenes::ParentsSection;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class LinkTest : public GameTest {
public:
    // Starts from the home screen, so callers that are elsewhere have to go back there first.
    void VisitParents() {
        Tap("parents");
        PassParentGate();
        WaitForScene(Content::Keys::ParentsSection);
    }

    /// Puts a button named "link" over the screen, with a `T` that `wire` sets up.
    template <class T>
    void ShowButtonWith(const std::function<void(T&)>& wire) const {
        // The function is captured by copy, because the template keeps this builder and must not
        // depend on the caller's argument.
        const auto build = [wire](SceneObject& root) {
            const auto button = Content::Kit::RoundButton(Content::Kit::Screen(root, "Extra", 1), "link");
            T& behaviour = button.Add<T>();
            // The button is assigned before wire runs, so a caller sets just what is special to
            // its case and may also replace the button.
            behaviour.button = button;
            wire(behaviour);
        };
        Instantiate(Template("Extra", build));
        Step();
    }

    static std::string MailAbout(const std::string& escapedSubject) {
        // The subject is followed by a space and the install id in square brackets, which is the
        // escaped %20%5b, the id and %5d. The argument must already be escaped.
        const std::string id = Ondrel::Core::GameHost::Instance().GetApplicationInfo().installId.ToString();
        return "mailto:hello@ondrel.example?subject=" + escapedSubject + "%20%5b" + id + "%5d&body=";
    }
};

TEST(ContactLink, EscapesWhateverCouldMeanSomethingInIt) {
    // Escapes work on UTF-8 bytes with lower-case hex digits, so the one letter é becomes %c3%a9.
    // A space turns into %20 and not into a plus, while brackets, the asterisk and -._~ pass
    // unchanged.
    const std::map<std::string, std::string> cases{
        {"a b+c", "a%20b%2bc"},
        {"x/y?z", "x%2fy%3fz"},
        {"é\n\x7f", "%c3%a9%0a%7f"},
        {R"(!"#$%&',:;<=>@[\]^`{|})", "%21%22%23%24%25%26%27%2c%3a%3b%3c%3d%3e%40%5b%5c%5d%5e%60%7b%7c%7d"},
        {"()*-._~Az09", "()*-._~Az09"}};
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(ContactUsButton::EscapeUrl(text), escaped);
}

TEST_F(LinkTest, AParentPassesTheGateAndConfirmsBeforeAnEmailOpens) {
    Boot();
    Tap("parents");
    // Closing the gate must leave the player at home. The second attempt passes it.
    Tap("close");
    Settle();
    EXPECT_EQ(SceneName(), Content::Keys::Home);

    VisitParents();
    Tap("contact.open");
    Settle();
    // The dialog's own ribbon takes the place of the screen's, which would otherwise lie half under it.
    EXPECT_FALSE(Sees("parents.title"));
    Tap("close");
    Settle();
    EXPECT_TRUE(Sees("parents.title"));
    // Looking at the dialog and closing it may neither open an email nor report a contact.
    EXPECT_THAT(device.openedLinks, IsEmpty());
    EXPECT_THAT(EventNames(), Not(Contains("ContactUs")));
    EXPECT_FALSE(Sees("reset.open") || Sees("club.open"));

    Tap("contact.open");
    Tap("contact.write");
    Settle();
    EXPECT_THAT(device.openedLinks, ElementsAre(MailAbout("A%20message%20about%20Grumkin%20Math")));
    EXPECT_THAT(EventNames(), Contains("ContactUs"));

    Tap("back");
    WaitForScene(Content::Keys::Home);
}

TEST_F(LinkTest, TheOneTimeResetIsInTheParentsSection) {
    StoreProgress("Addition20", 12);
    Boot();
    // The reset is offered only while this flag is set, so it is raised before the parents'
    // section is opened. Using the reset takes the button away again.
    Ondrel::NewStructureUpdate::Player::SetCanResetProgress(true);
    VisitParents();
    Tap("reset.open");
    Tap("reset.confirm");
    Run(2s);
    EXPECT_FALSE(Sees("reset.open"));

    Tap("back");
    WaitForScene(Content::Keys::Home);
    Settle();
    // The tile showed 12 of 60 before, so the old score must be gone from the home screen.
    EXPECT_THAT(VisibleTexts(), Not(Contains("12/60")));
}

TEST_F(LinkTest, ParentsAreToldThatNothingIsSentOnlyByABuildWithoutAServer) {
    EXPECT_THAT(Content::WhatIsSent(), Contains("privacy.sent.nothing"));
    // The text is worked out anew at each call, so an endpoint configured now already changes the
    // second answer.
    Configure(R"({"endpoints": {"platformServices": "https://services.example"}})");
    EXPECT_THAT(Content::WhatIsSent(),
                testing::AllOf(Contains("privacy.sent.settings"), Not(Contains("privacy.sent.nothing"))));
}

TEST_F(LinkTest, ThePlainContactButtonWritesAtOnce) {
    Boot();
    // Nothing needs wiring here: without a gate or a dialog, one tap writes the email with this
    // button's own subject.
    ShowButtonWith<ContactUsButton>([](auto&) {});
    Tap("link");
    EXPECT_THAT(device.openedLinks, ElementsAre(MailAbout("Ondrel%20Grumkin%20Math%20request")));
}

TEST_F(LinkTest, AContactButtonWithAGateAsksNothingOfThoseWhoCloseIt) {
    Boot();
    ShowButtonWith<ContactUsWithDialogButton>([](auto& contact) {
        contact.parentGateTemplate = Content::ParentGateTemplate();
        // A bare dialog named "Question" is enough to tell whether the gate let the player
        // through.
        contact.contactUsDialog =
            Template("Question", [](SceneObject& root) { Content::Kit::Dialog(root, "contact.title"); });
    });
    Tap("link");
    Tap("close");
    Settle();
    EXPECT_FALSE(Sees("Question"));

    Tap("link");
    PassParentGate();
    See("Question");
}

TEST_F(LinkTest, ALinkWithAGateOpensOnlyForThoseWhoPassIt) {
    using Vastrum::App::UI::Buttons::LinkButton;
    Boot();
    ShowButtonWith<LinkButton>([](auto& link) {
        link.link = "https://ondrel.example";
        link.parentGateTemplate = Content::ParentGateTemplate();
    });
    Tap("link");
    Tap("close");
    Settle();
    EXPECT_THAT(device.openedLinks, IsEmpty());

    Tap("link");
    PassParentGate();
    Run(2s);
    EXPECT_THAT(device.openedLinks, ElementsAre("https://ondrel.example"));

    // With an empty template there is no gate, and the tap itself adds the second link.
    Find<LinkButton>().parentGateTemplate = {};
    Tap("link");
    EXPECT_EQ(device.openedLinks.size(), 2);
}

TEST_F(LinkTest, TheOtherGamesDialogOutlastsAClosedGateAndEasesOutWhenItIsClosedItself) {
    Boot();
    Tap("games");
    Tap("Mirrowfen");
    See("1");
    // The first close shuts the gate that lies on top, and the dialog below must be usable again.
    // The second one closes the dialog itself.
    Tap("close");
    Settle();
    EXPECT_TRUE(IsReachable(See("Zephrane")));

    Tap("close");
    // Three frames into the closing the dialog still has to be visible. It disappears only once
    // the animation has run its course.
    Step(3);
    EXPECT_TRUE(Sees("Zephrane"));
    Settle();
    EXPECT_EQ(FirstActiveComponent<NewGameAdsDialog>(), nullptr);
    EXPECT_THAT(device.openedLinks, IsEmpty());
}

// What one store is expected to offer: the game to tap and the page that opens. Both stay empty
// for a store without pages.
struct StorePage {
    std::string store;
    std::string game;

    /// Empty for a store that has none.
    std::string link;
};

class OtherGamesByStore : public LinkTest, public testing::WithParamInterface<StorePage> {};

TEST_P(OtherGamesByStore, AreOfferedWhereTheyHavePagesAndOpenBehindTheGate) {
    const auto& [store, game, link] = GetParam();
    Configure(R"({"store": ")" + store + R"("})");
    Boot();
    // Without pages the button is missing at home, and a direct request for a link raises an error
    // that names the store.
    if (link.empty()) {
        EXPECT_FALSE(Sees("games"));
        EXPECT_RAISES(OndrelAppsExtensions::GetDownloadPageLink(OndrelApp::Tovranel), NotSupportedError,
                      "[GetTovranelsAppLink]: unsupported '" + store + "' game build type.");
        return;
    }
    Tap("games");
    Tap(game);
    PassParentGate();
    Run(2s);
    EXPECT_THAT(device.openedLinks, ElementsAre(link));
    // The gate is told which game it guards, so for Mirrowfen the context reads
    // "MirrowfenGameAds".
    EXPECT_THAT(Events(), Contains("ParentGate: context=" + game + "GameAds, status=Passed"));
    EXPECT_TRUE(IsReachable(See("games")));
}

// The last argument names each case after its store, so a store may appear just once in the list.
INSTANTIATE_TEST_SUITE_P(
    Stores, OtherGamesByStore,
    testing::Values(StorePage{"AppStore", "Mirrowfen", "itms-apps://app-store.example/app/id9000000001"},
                    StorePage{"GooglePlay", "Tovranel", "market://details?id=example.ondrel.tovranels"},
                    StorePage{"AppStoreChina", "Zephrane", "itms-apps://app-store.example/app/id9000000013"},
                    StorePage{"AppStoreSchool"}, StorePage{"Amazon"}),
    [](const auto& info) { return info.param.store; });

} // namespace
} // namespace Testing

/*
 * Registers tours of the screens behind parental control, rating, digit choice, remote settings
 * and the beta club. Each lambda runs only when its tour is walked, not when the global is
 * constructed. Where a tour needs a service, it first scripts a LoopbackServer's answers, then
 * gives the game that server's URL through Configure, and only then boots. Stored settings and
 * progress are likewise written before Boot.
 */
#include "content/Keys.h"
#include "game/App/Configuration/RemoteConfigService.h"
#include "game/App/Rating/RateUs.h"
#include "game/App/State/GameSettings.h"
#include "tests/support/Network/LoopbackServer.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

const Ondrel::AssetReferenceScene ClubScene(Content::Keys::BetaClub);
const Ondrel::AssetReferenceScene ParentsScene(Content::Keys::ParentsSection);

const Tour ParentGateTour("parent-gate", [](Tourist& tourist) {
    tourist.Boot();
    // Not awaited, because the gate stands in the way of the scene: the taps below must reach it
    // while this navigation is still pending.
    Tourist::TheGame().Navigation().GoToWithParentalControl(ClubScene, "Tour").Forget();
    tourist.Tap("2");
    tourist.Tap("0");
    tourist.Behold("parent-gate");
    tourist.Tap("1");
    tourist.Tap("9");
    tourist.Behold("parent-gate-refusing");
});

const Tour RatingTour("rating", [](Tourist& tourist) {
    using namespace Ondrel::Areas::Rating;
    tourist.Boot();
    RateUs::RequestReview(RateUsDialogType::Custom, "Tour").Forget();
    tourist.Behold("rating-dialog");
});

const Tour DigitsTour("digits", [](Tourist& tourist) {
    // Launch is used here, since Tourist::Boot would mark the digits dialog as already shown for
    // "ar" and there would be nothing to see.
    tourist.forcedLocale = "ar";
    tourist.Launch();
    tourist.WaitForScene(Content::Keys::Home);
    tourist.Behold("digits-dialog");
});

/// The parents' section at its fullest, with the club's entry, the reset and the account of the remote settings.
const Tour ClubEntryTour("beta-club-entry", [](Tourist& tourist) {
    LoopbackServer server;
    server.Answer("/v1/initialize", {{.body = "{}"}});
    server.Answer("/v1/sign-in", {{.body = R"({"accessToken": "token"})"}});
    server.Answer("/v1/config",
                  {{.body = R"({"environmentId":"e","assignmentId":"a","settings":{"BetaTesters.Enabled":true}})"}});
    tourist.Configure(R"({"endpoints": {"platformServices": ")" + server.Url() + R"("}})");
    Ondrel::MirrowfenGame::GameSettings::App::SetIsNewInstall(false);
    Tourist::StoreProgress("Fractions", 20);
    tourist.Boot();
    // The fetch must end before the scene opens, so that BetaTesters.Enabled is already true when
    // the parents' section looks for it.
    AwaitNetwork(Tourist::TheGame().RemoteConfigService().InitializeAndFetchConfig({}));
    tourist.Await(Tourist::TheGame().Navigation().GoTo(ParentsScene, {}, true));
    tourist.See("club.open");
    tourist.Behold("beta-club-entry");
});

const Tour BetaClubTour("beta-club", [](Tourist& tourist) {
    LoopbackServer server;
    // One answer for each request, in order: the 500 leads to the error, the silence holds the
    // retry in its waiting state, and the default answer lets the third request succeed.
    server.Answer("/v2/joinrequests", {{.status = 500}, HttpAnswer::Silence(), {}});
    tourist.Configure(R"({"endpoints": {"betaClub": ")" + server.Url() + R"("}})");
    tourist.Boot();
    tourist.Await(Tourist::TheGame().Navigation().GoTo(ClubScene, {}, true));
    tourist.Behold("beta-club");

    const auto send = [&] {
        tourist.Settle();
        tourist.Type(tourist.See("Email"), "sam@example.com");
        tourist.Tap("club.form.send");
    };
    tourist.Tap("club.join");
    tourist.Behold("beta-club-form");
    send();
    RunNetworkUntil([] { return Tourist::Sees("Error"); });
    tourist.Behold("beta-club-error");
    tourist.Tap("club.form.retry");
    // A silent answer never changes the screen into a result, so the server's own count tells when
    // the retry has gone out: the first send and the retry make 2.
    RunNetworkUntil([&] { return server.Requests().size() == 2; });
    tourist.Behold("beta-club-waiting");

    // The silent request will not finish, so the form is closed and opened afresh, and the address
    // is typed again for the third request.
    tourist.Tap("close");
    tourist.Tap("club.join");
    send();
    RunNetworkUntil([] { return Tourist::Sees("Success"); });
    tourist.Behold("beta-club-success");
});

} // namespace
} // namespace Testing

/*
 * Registers tours of loading, of starting up or failing to, and of the update and reset dialogs.
 * Those that look at an unfinished or failed start call Launch after Configure, while the others
 * Boot first and go on from a running game.
 */
#include "engine/Base/Random.h"
#include "game/App/State/GameSettings.h"
#include "tests/support/Network/LoopbackServer.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

const Tour LoadingTour("loading", [](Tourist& tourist) {
    tourist.Boot();
    for (const int picture : {0, 1, 2}) {
        // While this subscription lives, a random range draw gives the chosen picture, so the
        // rounds show 0, 1 and 2 and save loading-1 to loading-3.
        const Engine::Subscription choice = Engine::Random::Follow({.range = [picture](int, int) { return picture; }});
        const Engine::Task<> reloading = Tourist::TheGame().Navigation().ReloadCurrentScene();
        tourist.Run(std::chrono::milliseconds(400));
        // Glimpse, since Behold would settle first and the loading screen would be gone. The
        // reload is then awaited, so that rounds do not overlap.
        tourist.Glimpse("loading-" + std::to_string(picture + 1));
        tourist.Await(reloading);
    }
});

const Tour FailureTour("start-up-failure", [](Tourist& tourist) {
    tourist.Configure(R"({"remoteConfigEnvironments": []})");
    tourist.Launch();
    tourist.Behold("start-up-failure");
});

const Tour WaitingTour("start-up", [](Tourist& tourist) {
    LoopbackServer server;
    server.Answer("/v1/initialize", {HttpAnswer::Silence()});
    tourist.Configure(R"({"releaseType": "Staging", "endpoints": {"platformServices": ")" + server.Url() + R"("}})");
    tourist.Launch();
    tourist.Behold("environment-dialog");
    tourist.Tap("environment.start");
    tourist.Behold("start-up-cover");
});

const Tour UpdateTour("update", [](Tourist& tourist) {
    Ondrel::MirrowfenGame::GameSettings::App::SetIsNewInstall(false);
    tourist.Boot();
    tourist.Behold("update-dialog");

    const Ondrel::AssetReferenceScene parents(Content::Keys::ParentsSection);
    tourist.Await(Tourist::TheGame().Navigation().GoTo(parents, {}, true));
    tourist.Tap("reset.open");
    tourist.Behold("reset-dialog");
});

} // namespace
} // namespace Testing

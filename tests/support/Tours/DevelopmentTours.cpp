/*
 * Defines the tours through the development tools, each a constant made of a name and a script.
 * The helpers build on each other: `BootDevelopmentBuild` sets the release type before the boot,
 * `OpenDevelopmentMenu` goes on to the menu, and `OpenTool` to one tool's scene. A script starts
 * with one of them, then acts, waits and names its sights.
 */
#include "engine/Base/Log.h"
#include "game/App/DevSettings/Bench/ProblemTest.h"
#include "game/App/DevSettings/DevelopmentSettings.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

void BootDevelopmentBuild(Tourist& tourist) {
    tourist.Configure(R"({"releaseType": "PreRelease"})");
    tourist.Boot();
}

void OpenDevelopmentMenu(Tourist& tourist) {
    BootDevelopmentBuild(tourist);
    tourist.Tap("wrench");
    tourist.WaitForScene(Content::Keys::DevelopmentMenu);
}

void OpenTool(Tourist& tourist, const char* tile, const char* scene) {
    OpenDevelopmentMenu(tourist);
    tourist.Tap(tile);
    tourist.WaitForScene(scene);
}

const Tour DevelopmentMenuTour("dev-menu", [](Tourist& tourist) {
    // Set before the boot, so the menu finds it switched on when it opens.
    Ondrel::DevelopmentSettings::SetOneGrumkinPerLevelEnabled(true);
    OpenDevelopmentMenu(tourist);
    tourist.Behold("dev-menu");
    tourist.Tap("dev.remote.title");
    tourist.WaitForScene(Content::Keys::RemoteSettings);
    tourist.Behold("dev-remote-settings");
});

const Tour HangTestTour("dev-hang-test", [](Tourist& tourist) {
    OpenTool(tourist, "dev.hangTest.title", Content::Keys::HangTest);
    tourist.Behold("dev-hang-test");
    tourist.Tap("dev.hangTest.run");
    // Counted in frames, so that the glimpse comes after the same number of steps in each run. At
    // 1/60 s a frame this is about 6.07 s.
    tourist.Step(364);
    tourist.Glimpse("dev-hang-test-running");
});

const Tour BenchTour("dev-bench", [](Tourist& tourist) {
    OpenTool(tourist, "dev.bench.title", Content::Keys::GeneratorBench);
    tourist.Behold("dev-bench");
    const auto& bench = tourist.Find<Ondrel::KeltorMath::Problems::ProblemTest>();
    tourist.Choose(*bench.sectionSelector, "Fractions");
    tourist.Tap("dev.bench.deal");
    tourist.Behold("dev-bench-trial");
    // The cards are gathered once, after the deal, and must live until the loop ends. The first
    // option is tapped whether it is right or not, so the results may hold wrong answers.
    for (const auto* card : bench.problemItemsHolder->FindAllInChildren<Ondrel::KeltorMath::Problems::ProblemItem>()) {
        tourist.Tap(card->answerOptions.front()->button);
        tourist.Tap("chevron-right");
        tourist.Settle();
    }
    tourist.Behold("dev-bench-results");
});

const Tour LaboratoryTour("dev-laboratory", [](Tourist& tourist) {
    OpenTool(tourist, "dev.laboratory.title", Content::Keys::Laboratory);
    for (const char* grumkin : {"Stilter", "Toadstool"}) {
        // The dropdown is looked up anew in each round rather than held while frames pass.
        tourist.Choose(tourist.See("Grumkins").Get<Engine::UI::Dropdown>(), grumkin);
        tourist.Tap("grumkin");
        tourist.Run(7s);
    }
    tourist.Behold("dev-laboratory");
    // Leaves the list open for the last sight.
    tourist.Tap("Grumkins");
    tourist.Behold("dev-laboratory-list");
});

const Tour LogViewerTour("dev-log-viewer", [](Tourist& tourist) {
    BootDevelopmentBuild(tourist);
    tourist.Settle();
    tourist.Behold("dev-home");
    // Logged after the plain home has been beheld, so that the alert belongs to the next sight
    // only.
    Engine::Log::Warning("This is what a warning looks like.");
    Engine::Log::Error("This is what an error looks like.");
    tourist.Behold("dev-log-alert");
    // The viewer is reached by a gesture, not a button: two turns in one stroke.
    tourist.DrawCircles(2);
    tourist.Behold("dev-log-viewer");
});

} // namespace
} // namespace Testing

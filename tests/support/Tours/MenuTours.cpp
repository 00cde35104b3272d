#include "engine/UI/LayoutGroups.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

const Tour NewcomerTour("newcomer", [](Tourist& tourist) {
    tourist.Boot();
    tourist.Settle();
    tourist.Behold("home-new");
    tourist.Tap("Addition20");
    tourist.WaitForScene(Content::Keys::LevelsMap);
    tourist.Behold("map-new");
});

const Tour MapsTour("maps", [](Tourist& tourist) {
    const std::map<std::string, int> progress{
        {"Addition20", 60}, {"Subtraction20", 41}, {"Mixed20", 18}, {"Multiplication100.Learning", 11},
        {"Division", 3},    {"Fractions", 27},     {"Powers", 1}};
    for (const auto& [section, count] : progress)
        Tourist::StoreProgress(section, count);
    tourist.Boot();
    tourist.Settle();
    tourist.Behold("home");
    tourist.ScrollIntoView(tourist.Find<Engine::UI::GridLayout>().Owner().Children().back()->GetTransform());
    tourist.Behold("home-scrolled");

    for (const auto& [section, count] : progress) {
        tourist.GoToMap(section);
        tourist.Run(std::chrono::seconds(2));
        tourist.Behold("map-" + section);
    }
});

} // namespace
} // namespace Testing

#include "engine/Base/Random.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

const Tour LoadingTour("loading", [](Tourist& tourist) {
    tourist.Boot();
    for (const int picture : {0, 1, 2}) {
        const Engine::Subscription choice = Engine::Random::Follow({.range = [picture](int, int) { return picture; }});
        const Engine::Task<> reloading = Tourist::TheGame().Navigation().ReloadCurrentScene();
        tourist.Run(std::chrono::milliseconds(400));
        tourist.Glimpse("loading-" + std::to_string(picture + 1));
        tourist.Await(reloading);
    }
});

} // namespace
} // namespace Testing

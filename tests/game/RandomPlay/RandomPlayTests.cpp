#include "engine/Base/Random.h"
#include "engine/Graphics/Frame.h"
#include "tests/game/RandomPlay/Tapper.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr unsigned NumberOfSeeds = 8;
constexpr int FramesPerSeed = 25'000;
constexpr int FramesBetweenTripsHome = 2'500;

class RandomPlay : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    /// Seeds differ in the store, the frame rate and how far the child has come.
    RandomPlay() {
        const unsigned seed = GetParam();
        Random::Seed(seed);
        Configure(seed % 4 == 3 ? R"({"store": "Huawei"})" : "{}");
        frameTime = std::array<Seconds, 3>{100ms, 33ms, 200ms}.at(seed % 3);
        if (seed % 2 == 0)
            for (const char* section : {"Addition20", "Addition100.Practice", "Subtraction20", "Division", "Fractions"})
                StoreProgress(section, 59);
    }

    void TapUntilFrame(std::int64_t frame) {
        while (Time::FrameCount() < frame) {
            tapper.Act();
            Frame::Compose(picture);
        }
    }

    Tapper tapper{*this, GetParam()};
    DrawList picture;
};

TEST_P(RandomPlay, NothingGoesWrongAndThereIsAlwaysAWayHome) {
    Launch();
    for (int frame = FramesBetweenTripsHome; frame <= FramesPerSeed; frame += FramesBetweenTripsHome) {
        TapUntilFrame(frame);
        tapper.GoHome();
        ASSERT_THAT(log.TakeErrors(), testing::IsEmpty()) << "before frame " << frame;
    }
    EXPECT_THAT(log.Messages(), Not(Contains(testing::StartsWith("Report exception"))));
    EXPECT_THAT(EventNames(), testing::Contains("LevelCompleted")) << "The tapper never got anywhere.";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0u, NumberOfSeeds));

} // namespace
} // namespace Testing

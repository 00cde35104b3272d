#include "content/Keys.h"
#include "engine/Base/Random.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"
#include "engine/Graphics/Frame.h"
#include "tests/game/RandomPlay/Tapper.h"
#include "tests/support/Game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

constexpr unsigned NumberOfSeeds = 8;
constexpr int FramesPerSeed = 25'000;
constexpr int FramesBetweenTripsHome = 2'500;

/// Plays at random, and goes home now and then, so that every screen gets its turn.
class Playing : public GameTest {
protected:
    explicit Playing(unsigned seed, Tapper::AtTheGate atTheGate = Tapper::AtTheGate::GrownUp)
        : tapper(*this, seed, atTheGate) {
        Random::Seed(seed);
    }

    void PlayFor(int frames) {
        Launch();
        for (int frame = FramesBetweenTripsHome; frame <= frames; frame += FramesBetweenTripsHome) {
            TapUntilFrame(frame);
            tapper.GoHome();
            ASSERT_THAT(log.TakeErrors(), IsEmpty()) << "before frame " << frame;
        }
    }

private:
    void TapUntilFrame(std::int64_t frame) {
        while (Time::FrameCount() < frame) {
            tapper.Act();
            Frame::Compose(picture);
        }
    }

    Tapper tapper;
    DrawList picture;
};

class RandomPlay : public Playing, public testing::WithParamInterface<unsigned> {
protected:
    /// Seeds differ in the store, the frame rate and how far the child has come.
    RandomPlay() : Playing(GetParam()) {
        const unsigned seed = GetParam();
        Configure(seed % 4 == 3 ? R"({"store": "Huawei"})" : "{}");
        frameTime = std::array<Seconds, 3>{100ms, 33ms, 200ms}.at(seed % 3);
        if (seed % 2 == 0)
            for (const char* section : {"Addition20", "Addition100.Practice", "Subtraction20", "Division", "Fractions"})
                StoreProgress(section, 59);
    }
};

TEST_P(RandomPlay, NothingGoesWrongAndThereIsAlwaysAWayHome) {
    PlayFor(FramesPerSeed);
    EXPECT_THAT(log.Messages(), Not(Contains(testing::StartsWith("Report exception"))));
    EXPECT_THAT(EventNames(), testing::Contains("LevelCompleted")) << "The tapper never got anywhere.";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0u, NumberOfSeeds));

/// A child alone with the game of a store, who meets the parents' gate with its own year of birth.
///
/// Random taps on the keypad do now and then give a grown-up's year. So each passed gate may let one link out, and the
/// parents' section, which lies behind the gate, any number; the rating dialog's own link needs no gate.
class ChildAlone : public Playing, public testing::WithParamInterface<const char*> {
protected:
    ChildAlone() : Playing(1, Tapper::AtTheGate::Child) {
        Configure(fmt::format(R"({{"store": "{}"}})", GetParam()));
        Device::Current().linkOpener = [this, recorded = Device::Current().linkOpener](const std::string& url) {
            CheckIsAllowed(url);
            recorded(url);
        };
    }

    void CheckIsAllowed(const std::string& url) {
        const std::string reviewPage =
            BuildConfig::Text(fmt::format("storeLinks.{}", GetParam())) + BuildConfig::Text("applicationIdentifier");
        if (url == reviewPage || SceneName() == Content::Keys::ParentsSection)
            return;
        const auto passes = std::ranges::count_if(Events(), [](const std::string& event) {
            return event.starts_with("ParentGate: ") && event.ends_with("status=Passed");
        });
        EXPECT_LT(linksThroughAGate++, passes) << url << " opened without a passed gate";
    }

    std::ptrdiff_t linksThroughAGate = 0;
};

TEST_P(ChildAlone, LeavesTheGameOnlyThroughTheGateOrTheReviewPage) {
    PlayFor(FramesPerSeed);
    EXPECT_THAT(Events(), Contains(StartsWith("ParentGate: context=")).Times(testing::Ge(2)))
        << "The child never came to the gate.";
}

INSTANTIATE_TEST_SUITE_P(Store, ChildAlone, testing::Values("GooglePlay", "Amazon", "AppStore", "Huawei"));

} // namespace
} // namespace Testing

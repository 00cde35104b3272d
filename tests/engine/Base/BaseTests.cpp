#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"
#include "engine/Base/Geometry.h"
#include "engine/Base/Guid.h"
#include "engine/Base/JsonNode.h"
#include "engine/Base/Names.h"
#include "engine/Base/Random.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Base/TemporaryFolder.h"

#include <fstream>
#include <set>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Signal, ListenersMayComeAndGoDuringAnEmission) {
    Signal<int> signal;
    std::string calls;
    Subscription first, second, late;
    first = signal.Subscribe([&](int) {
        first.Dispose();
        second.Dispose();
        late = signal.Subscribe([&](int) { calls += "late "; });
        calls += "first ";
    });
    second = signal.Subscribe([&](int) { calls += "second "; });
    const auto third = signal.Subscribe([&](int) { calls += "third "; });

    signal.Emit(1);
    signal.Emit(2);

    EXPECT_EQ(calls, "first third third late ");
}

TEST(Signal, AListenerMayDestroyIt) {
    auto signal = std::make_unique<Signal<>>();
    const auto destroyer = signal->Subscribe([&] { signal.reset(); });
    const auto next = signal->Subscribe([] { ADD_FAILURE(); });
    signal->Emit();
}

TEST(Log, AGuardedErrorIsLoggedWithItsTypeAndOrigin) {
    Testing::LogRecorder log;
    std::string origin;
    const auto listening = Log::Written().Subscribe([&](const LogEntry& entry) {
        origin = entry.stackTrace;
        Log::Error("A listener that logs must not recurse.");
    });

    Log::Guarded([] { throw ArgumentOutOfRangeError("Too big.", "size"); });

    EXPECT_THAT(log.TakeErrors(), ElementsAre("Engine::ArgumentOutOfRangeError: Too big. (Parameter 'size')"));
    EXPECT_THAT(origin, HasSubstr("BaseTests.cpp"));
}

TEST(Random, DrawsCoverTheRangeAndAnEmptyRangeGivesItsStart) {
    std::set<int> drawn;
    for (int draw = 0; draw < 1000; ++draw)
        drawn.insert(Random::Range(-1, 3));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, ASeedRepeatsAndAScriptAnswersWhileItIsFollowed) {
    Random::Seed(7);
    const int seeded = Random::Range(0, 1'000'000);
    Random::Seed(7);
    {
        const auto script = Random::Follow({.range = [](int, int end) { return end - 1; }});
        EXPECT_EQ(Random::Range(0, 10), 9);
    }
    EXPECT_EQ(Random::Range(0, 1'000'000), seeded);
}

TEST(Names, EnumerationsGoByMemberName) {
    enum class Fruit { Apple, Pear2 = 5 };
    EXPECT_EQ(EnumName(Fruit::Pear2), "Pear2");
    EXPECT_EQ(EnumName(Fruit{3}), "3");
    EXPECT_EQ(EnumName(Fruit{-1}), "-1");
    EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
    EXPECT_EQ(ParseEnum<Fruit>(""), std::nullopt);
}

TEST(Guid, SurvivesItsTextForm) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    EXPECT_EQ(Guid{}.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid::Parse("0000000g-0000-0000-0000-000000000000"), std::nullopt);
}

TEST(Affine, TheInverseLeadsBack) {
    const Affine map = Affine::From({3, 4}, 90, {2, -1});
    EXPECT_LT(glm::distance(map.Point({1, 1}), Vector2(4, 6)), 1e-5f);
    EXPECT_LT(glm::distance(map.Inverse().Point({4, 6}), Vector2(1, 1)), 1e-5f);
}

TEST(JsonNode, ErrorsNameTheFileAndThePlace) {
    const JsonNode root = JsonNode::Parse(R"({"bones": [{"x": "far"}]})", "toad.json");
    EXPECT_RAISES(root["bones"].Items()[0]["x"].Number(), AssetError, "toad.json, at /bones/0/x: expected a number");
    EXPECT_RAISES(root["slots"], AssetError, "toad.json: \"slots\" is missing");
    EXPECT_RAISES(JsonNode::Parse("{\n,", "toad.json"), AssetError, "line 2");
    EXPECT_RAISES(JsonNode::Parse(std::string(1000, '['), "toad.json"), AssetError, "nested too deeply");
    EXPECT_RAISES(JsonNode::Load("absent.json"), AssetError, "absent.json");
}

TEST(Files, AFileIsReadWholeInTheRoomItNeedsAndOneThatTellsNoSizeToo) {
    const Testing::TemporaryFolder folder;
    const std::string text(40'000, 'g');
    std::ofstream(folder.Path() / "long.txt") << text;
    const std::string read = Files::Read(folder.Path() / "long.txt");
    EXPECT_EQ(read, text);
    EXPECT_EQ(read.capacity(), text.size());

    EXPECT_THAT(Files::Read("/proc/self/status"), HasSubstr("VmRSS:"));
    EXPECT_RAISES(Files::Read(folder.Path() / "absent.txt"), AssetError, "absent.txt: the file cannot be read");
}

} // namespace
} // namespace Engine

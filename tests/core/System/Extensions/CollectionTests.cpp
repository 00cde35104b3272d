#include "Infrastructure/Runtime/Extensions/Lists/ListExtensions.h"
#include "core/System/Extensions/DictionaryExtensions.h"
#include "core/System/Extensions/RandomExtensions.h"
#include "core/System/Random/Redraw.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Random/ScriptedDraws.h"

#include <map>

namespace Ondrel::Core {
namespace {

using namespace EnumerableExtensions;
using namespace RandomExtensions;
using testing::ElementsAre;
using Testing::ScriptedDraws;
namespace ListExtensions = Vastrum::Infrastructure::Extensions::ListExtensions;

TEST(RandomPicks, OnlyRemovingTheLastItemCostsNoDraw) {
    const ScriptedDraws draws({1, 1, 0});
    std::vector items{7, 8, 9};

    EXPECT_EQ(TakeAndRemoveRandomItem(items), 8);
    EXPECT_EQ(TakeAndRemoveRandomItem(items), 9);
    EXPECT_EQ(TakeRandomItem(items), 7);
    EXPECT_EQ(TakeAndRemoveRandomItem(items), 7);
    EXPECT_RAISES(TakeRandomItem(items), Engine::ArgumentOutOfRangeError, "Can't get random item from empty source");
    EXPECT_RAISES(TakeAndRemoveRandomItem(items), Engine::ArgumentOutOfRangeError, "empty source");
    EXPECT_EQ(draws.Asked(), "0..2 0..1 0..0");
}

TEST(RandomPicks, TheTwoShufflesDifferByTheLastDraw) {
    const ScriptedDraws draws({2, 2, 2, 1, 2});
    std::vector items{1, 2, 3};

    EXPECT_THAT(Shuffle(items), ElementsAre(3, 1, 2));
    ListExtensions::Shuffle(items);

    EXPECT_THAT(items, ElementsAre(1, 2, 3));
    EXPECT_EQ(draws.Asked(), "0..2 1..2 2..2 0..2 1..2");
}

TEST(RandomPicks, ExceptionsAreDrawnAgainButNotForEver) {
    const ScriptedDraws draws({5, 7, 6});
    EXPECT_EQ(RangeWithExceptions(1, 101, std::array{5, 7}), 6);
    EXPECT_RAISES(RangeWithExceptions(1, 2, 1), Random::RedrawLimitError, "100000 tries");
}

TEST(RandomPicks, AContextRedirectsThemUntilItEnds) {
    struct Highest : Random::IRandomizer {
        int Range(int maxExclusive) override { return maxExclusive - 1; }
        int Range(int, int maxExclusive) override { return maxExclusive - 1; }
    } highest;
    const ScriptedDraws draws({0});
    {
        const auto context = Random::RandomizerContext::CreateFor(highest);
        EXPECT_EQ(RandomMinusFactor(), 1);
        EXPECT_EQ(ExecuteRandom(std::array{+[] { return 'a'; }, +[] { return 'b'; }}), 'b');
    }
    EXPECT_EQ(RandomMinusFactor(), -1);
    EXPECT_EQ(draws.Asked(), "0..1");
}

TEST(Collections, MinByKeepsTheFirstOfEqualsAndPassesOverNullKeys) {
    const auto indexOfMin = [](std::vector<std::optional<int>> keys) {
        return MinBy(std::views::iota(std::size_t{0}, keys.size()), [&](std::size_t index) { return keys[index]; });
    };
    EXPECT_EQ(indexOfMin({3, 1, 1}), 1);
    EXPECT_EQ(indexOfMin({2, std::nullopt, 1}), 2);
    EXPECT_EQ(indexOfMin({std::nullopt, 5}), 1);
    EXPECT_RAISES(indexOfMin({}), Engine::InvalidOperationError, "no elements");
}

TEST(Collections, ACycleWrapsAroundFromItsStart) {
    const std::string letters = "abc", none;
    std::string walked;
    std::ranges::copy(Cycle(letters, 4) | std::views::take(5), std::back_inserter(walked));
    EXPECT_EQ(walked, "bcabc");
    EXPECT_EQ(*Cycle(letters, -3).begin(), 'a');
    EXPECT_THROW(Cycle(letters, -1).begin(), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(Cycle(none, 0).begin(), Engine::ArgumentOutOfRangeError);
}

TEST(Collections, OnlyANullResultFallsBackToTheAlternate) {
    const auto never = [](auto) { return false; };
    int first = 1, spare = 2;
    EXPECT_EQ(FirstOrDefault(std::array{&first}, never, [&] { return &spare; }), &spare);
    EXPECT_EQ(FirstOrDefault(std::array{first}, never, [&] { return spare; }), 0);
    EXPECT_EQ(FirstOrDefault(std::array{1, 4, 6}, [](int n) { return n > 3; }, [&] { return spare; }), 4);
}

TEST(Collections, NeighboursAreThoseOfTheFirstOccurrence) {
    using namespace ListExtensions;
    const std::vector items{1, 2, 1, 3};
    EXPECT_THAT((std::array{GetNextOrDefault(items, 1), GetNextOrDefault(items, 3), GetNextOrDefault(items, 9)}),
                ElementsAre(2, 0, 0));
    EXPECT_THAT(
        (std::array{GetPreviousOrDefault(items, 1), GetPreviousOrDefault(items, 3), GetPreviousOrDefault(items, 9)}),
        ElementsAre(0, 1, 0));
}

TEST(Collections, DictionariesCacheAndDump) {
    std::map<std::string, std::string> values{{"a", "1"}};
    for (const char* key : {"a", "b"})
        DictionaryExtensions::GetOrCreateCached(values, key, [](const std::string& name) { return name + "!"; });
    EXPECT_EQ(DictionaryExtensions::DumpToString(values), "a: 1, b: b!");
    EXPECT_THAT(ToHashSet(std::array{1, 2, 1}), testing::UnorderedElementsAre(1, 2));
}

} // namespace
} // namespace Ondrel::Core

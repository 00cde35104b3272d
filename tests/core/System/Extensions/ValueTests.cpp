#include "core/System/Extensions/DateTimeExtensions.h"
#include "core/System/Extensions/IntegerExtensions.h"
#include "core/System/Extensions/StringExtensions.h"
#include "tests/support/Base/Raises.h"

#include <climits>

namespace Ondrel::Core {
namespace {

using namespace DateTimeExtensions;
using namespace IntegerExtensions;
using namespace StringExtensions;
using testing::ElementsAre;

enum class Fruit { Apple, BloodOrange };

TEST(Integers, DigitsAreCountedSwappedAndRead) {
    for (const auto [number, digits] : {std::pair{0, 1}, {9, 1}, {10, 2}, {-10, 2}, {INT_MAX, 10}, {INT_MIN, 10}})
        EXPECT_EQ(NumberOfDigits(number), digits) << number;
    for (const auto [number, swapped] : {std::pair{123, 321}, {7, 7}, {10, 1}, {120, 21}, {-12, -12}})
        EXPECT_EQ(SwapFirstWithLastDigits(number), swapped);
    for (const auto [number, isUnique] : {std::pair{0, true}, {-11, true}, {121, false}, {987, true}})
        EXPECT_EQ(IsAllDigitsAreUnique(number), isUnique) << number;

    EXPECT_EQ(GetDigitOfRank(-321, 2), -2);
    EXPECT_EQ(GetDigitOfRank(INT_MAX, 10), 2);
    EXPECT_RAISES(GetDigitOfRank(321, 0), Engine::ArgumentError, "Rank can't be less or equal 0.");
    EXPECT_RAISES(GetDigitOfRank(321, 4), Engine::ArgumentError, "Rank can't be more than the number of digits.");
}

TEST(Integers, PowersWrapAround) {
    EXPECT_THAT((std::array{IntPower(0, 0), IntPower(-3, 3), IntPower(10, 9), IntPower(2, 31), IntPower(2, 32)}),
                ElementsAre(1, -27, 1'000'000'000, INT_MIN, 0));
}

TEST(Texts, EmailAddressesAreToldByShape) {
    for (const char* email : {"a@b.c", "Mum.Dad+x@Mail.Example.org", "я@почта.рф", "a@例え。テスト"})
        EXPECT_TRUE(IsValidEmail(email)) << email;
    for (const char* email : {"", " ", "a@b", "a b@c.d", "a@b c.d", "a@b@c.d", "@b.c", "a@", "a@b..c", "a@-b.c"})
        EXPECT_FALSE(IsValidEmail(email)) << email;
}

TEST(Texts, AnEmailAddressHasAtMost254Characters) {
    const std::string mailbox = "a@" + std::string(61, 'b') + ".example";
    EXPECT_TRUE(IsValidEmail(std::string(254 - mailbox.size(), 'm') + mailbox));
    EXPECT_FALSE(IsValidEmail(std::string(255 - mailbox.size(), 'm') + mailbox));
    EXPECT_FALSE(IsValidEmail(std::string(1 << 20, 'm') + mailbox));
}

TEST(Texts, AreCapitalisedAndSplit) {
    EXPECT_EQ(FirstCharToUpper("ёж ёж"), "Ёж ёж");
    EXPECT_RAISES(FirstCharToUpper(""), Engine::ArgumentError, "input cannot be empty");
    EXPECT_THAT(Split("a, , b,c, ", ", "), ElementsAre("a", "", "b,c", ""));
    EXPECT_TRUE(std::ranges::equal(SplitByLength(u"abcde", 2), std::array{u"ab", u"cd", u"e"}));
    EXPECT_TRUE(SplitByLength(u"", 3).empty());
}

TEST(Texts, NameEnumMembersInAnyCaseOrByNumber) {
    EXPECT_EQ(ToEnum<Fruit>(" bloodORANGE "), Fruit::BloodOrange);
    EXPECT_EQ(ToEnum<Fruit>("1"), Fruit::BloodOrange);
    EXPECT_RAISES(ToEnum<Fruit>("Pear"), Engine::ArgumentError, "Pear");
}

TEST(DateTimes, HaveExactlyOneTextForm) {
    using namespace std::chrono;
    const Engine::DateTime moment = sys_days(2024y / March / 5) + 7h + 8min + 9s + 12ms;
    EXPECT_EQ(ToISOString(moment + 999us), "2024-03-05 07:08:09.012");
    EXPECT_EQ(FromISOString("2024-03-05 07:08:09.012"), moment);
    EXPECT_EQ(FromISOString("0001-01-01 00:00:00.000"), Engine::MinDateTime);
    for (const char* text : {"", "2024-03-05T07:08:09.012", "2023-02-29 07:08:09.012", "2024-13-05 07:08:09.012",
                             "2024-03-05 24:00:00.000", "0000-03-05 07:08:09.012", "2024-03-05 07:08:09"})
        EXPECT_THROW(FromISOString(text), Engine::FormatError) << text;
}

} // namespace
} // namespace Ondrel::Core

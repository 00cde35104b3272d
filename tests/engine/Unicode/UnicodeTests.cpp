/*
 * Pins down edge cases of regular expressions and domain names: characters outside ASCII, a time
 * limit and input that is refused.
 */
#include "engine/Unicode/Regex.h"
#include "engine/Unicode/Unicode.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Regex, MatchesCharactersAndReportsBytes) {
    const auto match = Regex("(.)=(x)?", {.ignoreCase = true}).Find("÷×=y");
    ASSERT_TRUE(match);
    // In UTF-8 ÷ takes two bytes, so the second character starts at byte 2. The optional group
    // that took no part reads as empty.
    EXPECT_EQ(match->position, 2);
    EXPECT_THAT(match->groups, testing::ElementsAre("×=", "×", ""));
    // The empty matches before × are left alone, and $1 goes in as plain text.
    EXPECT_EQ(Regex("a*").Replace("×aa×a", "$1"), "×$1×$1");
    EXPECT_THROW(Regex("("), ArgumentError);
}

TEST(Regex, GivesUpAtItsTimeLimit) {
    // Nested repeats can split the letters in exponentially many ways before the missing b makes
    // the match fail.
    const Regex exponential("(a+)+b", {.timeLimit = std::chrono::milliseconds(1)});
    EXPECT_THROW(exponential.IsMatch(std::string(64, 'a')), RegexTimeoutError);
}

TEST(Unicode, DomainsGetTheirAsciiForm) {
    EXPECT_EQ(Unicode::DomainToAscii("Bücher.example"), "xn--bcher-kva.example");
    EXPECT_EQ(Unicode::DomainToAscii(std::string(64, 'a') + ".example"), std::nullopt);
}

} // namespace
} // namespace Engine

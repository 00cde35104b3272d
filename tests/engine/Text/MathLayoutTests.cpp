/*
 * Checks how markup for sums is turned into marks on the screen. A layout is set in a box, drawn
 * into a list of quads, and the quads are compared: with those of simpler markup, or by their
 * places. Indices into these lists count marks in drawing order, so an expected index changes when
 * the markup does. Heights grow upwards, so a larger y is higher on the screen.
 */
#include "engine/Text/MathLayout.h"
#include "tests/engine/Text/WritingTest.h"

#include <algorithm>

namespace Engine {
namespace {

class MathLayoutTest : public WritingTest {
protected:
    static MathLayout Set(std::string_view markup, const Rect& box = Roomy) { return {markup, 100, {}, box}; }

    /// Where each mark is, in the order of the markup; a bar or a root sign comes before what is under it.
    static std::vector<Rect> Places(std::string_view markup) {
        std::vector<Rect> places;
        std::ranges::transform(Drawn(Set(markup)), std::back_inserter(places), Place);
        return places;
    }

    static std::string Repeat(std::string_view piece, int count) {
        std::string text;
        while (count-- > 0)
            text += piece;
        return text;
    }
};

// Wrappers, spacing and font commands must leave no trace in the quads. The last two samples are
// broken on purpose: a missing brace still yields the fraction, and a stray brace, an unknown
// command and a bad colour name are passed over while 1, 2 and 3 are drawn.
TEST_F(MathLayoutTest, WhatLevelPlayPastesTogetherLooksLikeThePlainForm) {
    const std::pair<const char*, const char*> sameLooks[] = {{R"(\(\rubik12\))", "12"},
                                                             {R"(\(\rubik3\:+\:4\:\:=\:\(\rubik7\)\))", "3 + 4 = 7"},
                                                             {R"(\(\rubik\frac{\(\rubik2\)}{6}\))", R"(\frac{2}{6})"},
                                                             {R"(\rubik\(\rubik3\:-\:1\)\:\equal\:2)", "3 − 1 = 2"},
                                                             {R"({2}^{3})", "2^3"},
                                                             {R"(\frac{1}{2)", R"(\frac12)"},
                                                             {R"(}1\unknown{2}\color{nonsense}3\)", "123"}};
    for (const auto& [markup, plain] : sameLooks) {
        // Two empty lists would be equal, so the plain form has to draw something first.
        EXPECT_FALSE(Drawn(Set(plain)).empty());
        EXPECT_TRUE(Drawn(Set(markup)) == Drawn(Set(plain))) << markup;
    }
}

TEST_F(MathLayoutTest, AHiddenTokenKeepsItsRoomAndHidesNothingElse) {
    // Each case is set once as before + after and once with a transparent colour between them.
    // hiddenMarks is how many quads that colour takes away. It covers only the next token: in "2"
    // before a fraction of 10 over 3 these are the 1, the 0, the bar and the 3, while the equals
    // sign and the 4 stay.
    const struct {
        std::string before;
        std::string after;
        std::size_t hiddenMarks;
    } cases[] = {{"1", "23", 1},
                 {"1\\:", "+\\:2", 1},
                 {"2", R"(\frac{10}{3}\:=\:4)", 4},
                 {R"(\sqrt[)", "3]{27}", 1},
                 {R"(\sqrt{)", "49}", 1},
                 {"{2}^{", "10}", 1},
                 {"2^", "3+1", 1},
                 {"(", R"(\frac{1}{2})\equal1)", 3}};
    for (const auto& [before, after, hiddenMarks] : cases) {
        const auto whole = Drawn(Set(before + after));
        const auto partial = Drawn(Set(std::string(before).append(R"(\color{transparent})").append(after)));
        EXPECT_EQ(partial.size() + hiddenMarks, whole.size()) << after;
        // Quads carry their place, so this also proves that nothing visible has moved.
        EXPECT_THAT(partial, testing::IsSubsetOf(whole)) << after;
    }
}

// The six marks are 1, 2, 3, the bar, 4 and 5. The four inside the braces are green, bar included,
// and the 5 after them is plain again. The alpha of 0.5 given to Draw also reaches the coloured
// marks.
TEST_F(MathLayoutTest, AColourLastsToTheEndOfItsGroupAndFadesWithTheRest) {
    const Color plain{1, 1, 1, 0.5f};
    const Color green = Color::Hex(0x73D786, 0.5f);
    std::vector<Color> tints;
    for (const Quad& quad : Drawn(Set(R"(1{\color{#73D786}\(\rubik2\frac{3}{4}\)}5)"), plain))
        tints.push_back(quad.tint);
    EXPECT_THAT(tints, testing::ElementsAre(plain, green, green, green, green, plain));
}

TEST_F(MathLayoutTest, AFractionIsStackedOnTheLineOfTheSigns) {
    const auto places = Places(R"(-\frac{1}{20})");
    // The marks are the minus, the 1, the bar, then the 2 and the 0 at 3 and 4.
    const Rect minus = places.at(0), numerator = places.at(1), bar = places.at(2);
    EXPECT_NEAR(bar.Center().y, minus.Center().y, 0.01f);
    EXPECT_GT(numerator.min.y, bar.max.y);
    EXPECT_LT(places.at(3).max.y, bar.min.y);
    EXPECT_NEAR(numerator.Center().x, bar.Center().x, 5);
    EXPECT_TRUE(bar.min.x < places.at(3).min.x && places.at(4).max.x < bar.max.x);
    EXPECT_NEAR(Places("-").at(0).Center().y, minus.Center().y, 0.01f) << "an answer must not move the signs";
}

TEST_F(MathLayoutTest, RootsPowersAndParenthesesFollowWhatTheyHold) {
    const auto root = Places(R"(\sqrt[3]{1000})");
    // The index 3 comes first, then the root sign, then 1000 at 2 to 5.
    const Rect index = root.at(0), sign = root.at(1), lastDigit = root.at(5);
    // An intersection that equals the digit means that the sign's bounds enclose the digit whole,
    // so the sign reaches over the end of the number.
    EXPECT_EQ(sign.Intersection(lastDigit), lastDigit);
    EXPECT_TRUE(index.max.x < root.at(2).min.x && index.min.y > lastDigit.Center().y);

    const auto power = Places("{8}^{8}");
    EXPECT_LT(power.at(1).Size().y, 0.7f * power.at(0).Size().y);
    EXPECT_GT(power.at(1).min.y, power.at(0).Center().y);

    // A 1 has little room on its right, and its exponent must still stand clear of it.
    const auto one = Places("{1}^{2}");
    EXPECT_GT(one.at(1).min.x - one.at(0).max.x, 6);

    // The marks are the left parenthesis, 1, bar, 2, the right parenthesis at 4 and the exponent
    // at 5.
    const auto tall = Places(R"({(\frac{1}{2})}^{2})");
    EXPECT_TRUE(tall.at(0).max.y >= tall.at(1).max.y && tall.at(4).min.y <= tall.at(3).min.y);
    EXPECT_GT(tall.at(5).max.y, tall.at(4).max.y);
}

TEST_F(MathLayoutTest, ItShrinksIntoItsBoxButNeverGrows) {
    const char* markup = R"(\frac{1}{2}\:+\:{12}^{2}\:=\:?)";
    EXPECT_EQ(Set(markup).FitScale(), 1);
    // The tighter direction decides: shares of 0.5 by 0.8 and of 2 by 0.5 both give a scale of
    // 0.5.
    for (const Vector2 share : {Vector2(0.5f, 0.8f), Vector2(2, 0.5f)}) {
        const Rect box = Rect::Around({0, 0}, Set(markup).NaturalSize() * share);
        EXPECT_FLOAT_EQ(Set(markup, box).FitScale(), 0.5f);
        for (const Quad& quad : Drawn(Set(markup, box)))
            EXPECT_TRUE(box.Contains(Place(quad).min + 3.0f) && box.Contains(Place(quad).max - 3.0f));
    }
}

TEST_F(MathLayoutTest, EasternArabicDigitsReplaceTheDigitsOnly) {
    Writing::SetEasternArabicDigits(true);
    // Only sprites are compared, because the colour makes the tints differ.
    EXPECT_EQ(Shapes(Drawn(Set(R"({\color{#73D786}12}+3)"))), Shapes(Drawn(Set("١٢+٣"))));
}

TEST_F(MathLayoutTest, EndlessNestingStillDrawsWhatCameFirst) {
    // The last piece is the first byte of a two-byte UTF-8 character, never completed.
    for (const char* piece : {"{", "(", ")", "^", R"(\frac)", R"(\sqrt[)", R"(\sqrt{)", R"(\color{)", "\\", "\xC3"}) {
        const MathLayout layout = Set("7" + Repeat(piece, 100'000));
        // Should nothing be drawn, at(0) throws and the test fails.
        EXPECT_EQ(Shapes(Drawn(layout)).at(0), Shapes(Drawn(Set("7"))).at(0)) << piece;
    }
}

} // namespace
} // namespace Engine

/*
 * Checks how text is broken into lines, sized, cut short, drawn and searched for carets. Most
 * tests build a layout and look at its measures or at the sprites it draws, which tell glyphs
 * apart without regard to their place; a few rasterise it to find where the ink lands. The
 * language and the digit setting belong to Writing and not to a layout, so they have to be set
 * before the layout is built. Indices into text are byte offsets in UTF-8.
 */
#include "engine/Text/TextLayout.h"
#include "engine/Unicode/Unicode.h"
#include "tests/engine/Text/WritingTest.h"
#include "tests/support/Graphics/Pixels.h"

namespace Engine {
namespace {

class TextLayoutTest : public WritingTest {
protected:
    static std::vector<Sprite> ShapesOf(std::string_view text, const TextStyle& style = {}) {
        return Shapes(Drawn(TextLayout(text, style, Roomy)));
    }

    // The bounds come from rendered pixels and not from glyph boxes, which is why the tests that
    // use them allow some tolerance.
    static Rect InkOf(const TextLayout& layout, const TextOutline& outline = {}) {
        DrawList list;
        layout.Draw(list, {}, {}, outline);
        return Testing::InkBounds(Snapshot::Of(list));
    }
};

TEST_F(TextLayoutTest, EveryScriptHasItsGlyphsAndWrapsBetweenWords) {
    const std::pair<const char*, const char*> samples[] = {
        {"cs", "Příliš žluťoučký kůň őűğışțłøå"}, {"vi", "Phép cộng và phép trừ những số nhỏ"},
        {"ru", "Сложение и вычитание чисел"},     {"el", "Πρόσθεση και αφαίρεση αριθμών"},
        {"th", "การบวกและการลบสำหรับผู้ปกครอง"},     {"ja", "たし算とひき算、保護者の方へ。"},
        {"ko", "덧셈과 뺄셈 부모님께 드리는 글"}, {"zh-Hans", "加法和减法，给家长的话。"},
        {"zh-Hant", "加法和減法，給家長的話。"},  {"ar", "الجمع والطرح للأطفال الصغار؟"},
        {"he", "חיבור וחיסור לילדים קטנים"}};
    for (const auto& [language, text] : samples) {
        Writing::SetLanguage(language);
        const TextLayout layout(text, {.wraps = true}, {{0, 0}, {300, 700}});
        EXPECT_EQ(layout.MissingCharacters(), "") << language;
        EXPECT_TRUE(layout.Fits() && layout.LineCount() > 1) << language;
    }
    // The Devanagari letter has no glyph here, and only it is reported, not its Latin neighbours.
    EXPECT_EQ(TextLayout("a\u0915b", {}, Roomy).MissingCharacters(), "\u0915");
}

// Both languages share one code point for this character, so only the language set beforehand can
// choose the glyph.
TEST_F(TextLayoutTest, ChineseAndJapaneseDrawTheSameCharacterEachInItsOwnFace) {
    Writing::SetLanguage("ja");
    const auto japanese = ShapesOf("直");
    Writing::SetLanguage("zh-Hans");
    EXPECT_NE(ShapesOf("直"), japanese);
}

TEST_F(TextLayoutTest, AutomaticSizingTakesTheLargestSizeThatKeepsWordsWhole) {
    const std::string text = "Schriftliche Multiplikation";
    const Rect box{{0, 0}, {300, 400}};
    const TextLayout sized(text, {.size = 90, .minSize = 20, .wraps = true}, box);
    EXPECT_TRUE(sized.Fits());
    EXPECT_EQ(sized.LineCount(), 2);

    // One unit more must fail, which shows that the size found is the largest and not just one
    // that fits.
    const TextLayout larger(text, {.size = sized.FontSize() + 1, .wraps = true}, box);
    EXPECT_FALSE(larger.Fits());
    EXPECT_LE(larger.Size().x, box.Size().x) << "as a last resort a word is broken";

    // Without wrapping even the smallest size is too wide. The size then stops at minSize and Fits
    // reports the failure.
    const TextLayout hopeless(text, {.size = 90, .minSize = 60}, box);
    EXPECT_FALSE(hopeless.Fits());
    EXPECT_EQ(hopeless.FontSize(), 60);
}

TEST_F(TextLayoutTest, ALineTooLongEndsInAnEllipsisWhereWholeCharactersStop) {
    const TextStyle style{.size = 30, .ellipsizes = true};
    const Rect box{{0, 0}, {300, 100}};
    const TextLayout cut("Größenänderung der Übersicht: später, während des Spiels", style, box);
    EXPECT_EQ(cut.LineCount(), 1);
    EXPECT_LE(cut.Size().x, box.Size().x);
    const std::vector<Sprite> shapes = Shapes(Drawn(cut));
    EXPECT_GT(shapes.size(), 8);
    // The box cuts the text, so the last glyph is the ellipsis.
    EXPECT_EQ(shapes.back(), ShapesOf("…", style).back());
    // A text that fits gets no ellipsis.
    EXPECT_EQ(ShapesOf("Größenänderung", style), Shapes(Drawn(TextLayout("Größenänderung", style, box))));

    // At a width of 5 not one letter has room, and the ellipsis is drawn alone although it may
    // stick out.
    const TextLayout hopeless("Größenänderung", style, {{0, 0}, {5, 100}});
    EXPECT_EQ(Shapes(Drawn(hopeless)), ShapesOf("…", style));
    // The work must depend on the width of the box: five million letters leave fewer than 40
    // quads.
    EXPECT_LT(Drawn(TextLayout(std::string(5'000'000, 'W'), style, box)).size(), 40);
}

TEST_F(TextLayoutTest, ATextFitsABoxOfItsOwnMeasure) {
    const std::string text = "Each right answer sends a star at the nearest grumkin.";
    // Once without a limit, so on one line, and once wrapped at an uneven width.
    for (const auto maxWidth : {std::optional<float>(), std::optional(333.3f)}) {
        const TextStyle style{.size = 37, .wraps = true};
        const Vector2 size = TextLayout::Measure(text, style, maxWidth);
        // The box lies at uneven coordinates, so that rounding its corners cannot make the
        // measured size a hair too small.
        EXPECT_TRUE(TextLayout(text, style, Rect::Around({17.3f, 901.7f}, size)).Fits());
    }
}

TEST_F(TextLayoutTest, InkGoesWhereTheAlignmentSaysAndTheOutlineSurroundsIt) {
    const TextLayout centered("HOH", {.size = 100}, Roomy);
    const Rect ink = InkOf(centered);
    EXPECT_LE(distance(ink.Center(), Roomy.Center()), 2);
    // The outline width is a share of the font size: 0.1 of 100 widens the ink by 10 on each side.
    EXPECT_THAT(InkOf(centered, {0.1f, {1, 0, 0}}), Testing::IsAbout({ink.min - 10.0f, ink.max + 10.0f}, 1.5f));

    const TextStyle atStart{.size = 100, .alignment = {HorizontalAlignment::Start, VerticalAlignment::Top}};
    EXPECT_NEAR(InkOf({"HOH", atStart, Roomy}).min.x, Roomy.min.x, 10);
    EXPECT_NEAR(InkOf({"HOH", atStart, Roomy}).max.y, Roomy.max.y, 30);
    // Start follows the language: in Hebrew it is the right edge, even for Latin letters.
    Writing::SetLanguage("he");
    EXPECT_NEAR(InkOf({"HOH", atStart, Roomy}).max.x, Roomy.max.x, 10);
}

TEST_F(TextLayoutTest, OnlyTheBoldTagIsMarkup) {
    const auto shapes = ShapesOf("a<b>a</b>a");
    ASSERT_EQ(shapes.size(), 3);
    EXPECT_GT(shapes[1].Size().x, shapes[0].Size().x);
    EXPECT_EQ(shapes[2], shapes[0]);

    // Other tags, entities and a closing tag that nothing opened are drawn as typed: 3 + 5 + 4
    // characters make 12 glyphs.
    EXPECT_EQ(ShapesOf("<i>&amp;</b>").size(), 12);
    EXPECT_EQ(ShapesOf("<b>", {.isLiteral = true}).size(), 3);
}

TEST_F(TextLayoutTest, AnyBytesAreSafe) {
    using namespace std::string_literals;
    // Every bad byte becomes a replacement character of its own: one for FF and two for the
    // unfinished E2 82.
    EXPECT_EQ(ShapesOf("a\xFF\xE2\x82z"), ShapesOf("a\uFFFD\uFFFD\uFFFDz"));
    // The s suffix keeps the length, so the text with a zero byte is not cut there. The box has no
    // height, so nothing can truly fit in it.
    for (const std::string& text :
         {""s, "\n\r\t\0x"s, "\u0301\u202E\u2028"s, "\xF0"s, "\U00017FAD"s, std::string(5'000'000, 'W')}) {
        const TextLayout layout(text, {.minSize = 10, .wraps = true}, {{0, 0}, {100, 0}});
        EXPECT_LT(Drawn(layout).size(), 20'000);
        // Hit testing must return an offset within the text even for the caret at its very end.
        EXPECT_LE(layout.IndexAt(layout.CaretAt(text.size()).Center()), text.size());
    }
}

TEST_F(TextLayoutTest, EasternArabicDigitsKeepTheirOrderAndSpareTypedText) {
    // The western shapes and the expected glyphs are taken before the settings change, as ShapesOf
    // lays text out under whatever is set at the time.
    const auto western = ShapesOf("12");
    std::vector<Sprite> expected;
    for (const char* character : {"١", "٢", "+", "٦"})
        expected.push_back(ShapesOf(character).front());
    Writing::SetLanguage("ar");
    Writing::SetEasternArabicDigits(true);

    const auto shapes = ShapesOf("12 + 6");
    ASSERT_EQ(shapes.size(), 4);
    // Spaces draw nothing, so "12 + 6" gives four shapes; the one at 2 is the plus sign.
    for (const std::size_t digit : {0, 1, 3})
        EXPECT_EQ(shapes[digit].Bounds(), expected[digit].Bounds());
    EXPECT_EQ(ShapesOf("12", {.isLiteral = true})[0].Bounds(), western[0].Bounds());
}

TEST_F(TextLayoutTest, AnArabicSentenceRunsFromTheRightEvenAfterALatinName) {
    Writing::SetLanguage("ar");
    const TextLayout layout("Grumkin لعبة", {}, Roomy);
    // The sentence starts with a Latin word, yet the caret after the first Arabic letter stands to
    // its left. The direction thus comes from the language and not from the first letter.
    EXPECT_GT(layout.CaretAt(0).min.x, layout.CaretAt(std::string_view("Grumkin ل").size()).min.x);
}

TEST_F(TextLayoutTest, JapaneseThatIsWrittenWithSpacesBreaksOnlyThere) {
    Writing::SetLanguage("ja");
    const TextStyle style{.size = 50, .wraps = true};
    // The whole text is wider than 240, so it wraps. Breaking at the space alone makes the second
    // word the widest line, and the measured width is that word's.
    EXPECT_NEAR(TextLayout::Measure("どの すうじで", style, 240).x, TextLayout::Measure("すうじで", style).x, 1);
}

// Unicode lets a line end after any Japanese syllable and Pango knows Thai words its own way, so at every width that
// keeps words whole, each line starts where ICU finds a word, and a Japanese word keeps its endings.
TEST_F(TextLayoutTest, LinesStartOnlyAtWordsAlsoWhereNoSpacesShowThem) {
    struct Sample {
        const char* language;
        std::string text, whole;
    };
    // The last member is a stretch that no line may start inside. A start at its first byte or
    // just past its last is fine.
    const Sample samples[] = {{"ja", "1000までの\u00a0ミックス", "ミックス"},
                              {"ja", "インターネットなしで遊べます。", "遊べます"},
                              {"th", "ตอบผิดก็แค่เสียเวลาเล็กน้อย", "เวลา"},
                              {"de", "Subtraktionsaufgaben bis hundert", "Subtraktionsaufgaben"}};
    for (const auto& [language, text, whole] : samples) {
        Writing::SetLanguage(language);
        const std::vector<std::size_t> words = Unicode::WordBoundaries(text, language);
        const std::size_t wholeStart = text.find(whole);
        for (float width = 80; width < 800; width += 10) {
            const TextLayout layout(text, {.size = 40, .wraps = true}, {{0, 0}, {width, 700}});
            // A layout that does not fit may have broken a word as a last resort, so its line
            // starts are left out.
            for (const std::size_t start : layout.Fits() ? layout.LineStarts() : std::vector<std::size_t>{})
                EXPECT_TRUE(std::ranges::binary_search(words, start) &&
                            (start <= wholeStart || start >= wholeStart + whole.size()))
                    << language << " at " << width << ": " << text.substr(start);
        }
    }
}

TEST_F(TextLayoutTest, ASoftHyphenIsWhereTheWriterLetsAWordBreak) {
    const std::string word = "Subtraktions\u00adaufgaben";
    const TextStyle style{.size = 40, .wraps = true};
    // The width has room for the first half with its visible hyphen, plus 2 to spare, but not for
    // the whole word.
    const TextLayout layout(word, style, {{0, 0}, {TextLayout::Measure("Subtraktions-", style).x + 2, 700}});
    EXPECT_TRUE(layout.Fits());
    // The soft hyphen takes two bytes and stays on the first line: 12 letters and 2 bytes put the
    // second line at 14.
    EXPECT_THAT(layout.LineStarts(), testing::ElementsAre(0, word.find("aufgaben")));
}

TEST_F(TextLayoutTest, FixedDigitsKeepACounterStill) {
    // The 1 is normally narrower than other digits, without which the next check would prove
    // nothing.
    EXPECT_LT(TextLayout::Measure("11", {}).x, TextLayout::Measure("40", {}).x);
    EXPECT_EQ(TextLayout::Measure("11", {.hasFixedDigits = true}), TextLayout::Measure("40", {.hasFixedDigits = true}));
}

TEST_F(TextLayoutTest, CaretsStandBetweenCharactersAndAreFoundAgain) {
    const TextLayout layout("fi é1\nя", {.isLiteral = true}, Roomy);
    // The bytes are f 0, i 1, space 2, é 3 and 4, 1 at 5, the line break at 6, я 7 and 8, and the
    // end at 9. The offsets 4 and 8 lie inside a character and are left out. The small shift shows
    // that a point near a caret finds it too.
    for (const std::size_t index : {0, 1, 2, 3, 5, 6, 7, 9})
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center() + 2.0f), index);
    EXPECT_EQ(layout.CaretAt(4), layout.CaretAt(3)) << "inside a character";
    EXPECT_NEAR(layout.CaretAt(6).min.x - layout.CaretAt(0).min.x, layout.Size().x, 0.01f);
    // A point far to the right and below everything gives the end of the text.
    EXPECT_EQ(layout.IndexAt({1e6f, -1e6f}), 9);
}

} // namespace
} // namespace Engine

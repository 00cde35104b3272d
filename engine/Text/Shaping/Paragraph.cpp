#include "engine/Text/Shaping/Paragraph.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Text/Memo.h"
#include "engine/Text/Shaping/Faces.h"
#include "engine/Text/Shaping/ShownText.h"
#include "engine/Text/Shaping/Utf8.h"
#include "engine/Unicode/Unicode.h"

#include <fmt/core.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float PangoUnitsPerSize = Faces::ShapingSize * PANGO_SCALE;
constexpr float WidestWrapping = 1000;
constexpr float DigitCell = 0.62f;

/// Thickened glyphs need this much more room.
constexpr float BoldTracking = 0.035f;

struct RecentParagraphs : Memo<std::shared_ptr<const Paragraph>> {
    RecentParagraphs() : Memo(2048) {}
};

/// Unicode lets a line end after any Korean or Japanese syllable, but children's books keep words whole. Korean, and
/// Japanese where it is written with spaces between its words, as it is for young readers, break only at spaces.
bool BreaksOnlyAtSpaces(std::string_view text) {
    const Writing& writing = Writing::Current();
    return writing.IsIn("ko") || (writing.IsIn("ja") && text.find(' ') != std::string_view::npos);
}

std::vector<std::size_t> SpaceBoundaries(std::string_view text) {
    std::vector<std::size_t> boundaries{0};
    for (std::size_t at = text.find_first_of(" \n"); at != std::string_view::npos;
         at = text.find_first_of(" \n", at + 1))
        boundaries.insert(boundaries.end(), {at, at + 1});
    boundaries.push_back(text.size());
    return boundaries;
}

/// A soft hyphen is where the writer lets a word break.
std::vector<std::size_t> WithSoftHyphens(std::string_view text, std::vector<std::size_t> boundaries) {
    constexpr std::string_view SoftHyphen = "\u00ad";
    for (std::size_t at = text.find(SoftHyphen); at != std::string_view::npos; at = text.find(SoftHyphen, at + 1))
        boundaries.push_back(at + SoftHyphen.size());
    std::ranges::sort(boundaries);
    return boundaries;
}

/// Where a line may end: at spaces only where `BreaksOnlyAtSpaces`, and elsewhere only between the words that ICU
/// finds, which it knows for Japanese and Thai too. Japanese keeps its phrases whole as well, so that a word keeps its
/// endings and particles on its line.
std::vector<std::size_t> BreakableBoundaries(std::string_view text) {
    const Writing& writing = Writing::Current();
    if (BreaksOnlyAtSpaces(text))
        return SpaceBoundaries(text);
    std::vector<std::size_t> words = Unicode::WordBoundaries(text, writing.language);
    if (!writing.IsIn("ja"))
        return WithSoftHyphens(text, std::move(words));
    std::vector<std::size_t> phrases;
    std::ranges::set_intersection(words, Unicode::JapanesePhraseBoundaries(text), std::back_inserter(phrases));
    return WithSoftHyphens(text, std::move(phrases));
}

/// Whether Unicode lets a line end between two letters of this character's script, as in Chinese, Japanese, Korean and
/// Thai. Elsewhere it ends only between words already.
bool BreaksBetweenLetters(char32_t character) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_IDEOGRAPHIC:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_COMPLEX_CONTEXT:
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT: return true;
    default: return false;
    }
}

bool HasBreaksBetweenLetters(std::string_view part) {
    while (!part.empty())
        if (BreaksBetweenLetters(Utf8::Take(part)))
            return true;
    return false;
}

/// Lets a line end only at these indices, and only where Unicode lets it end at all. Only the parts that Unicode would
/// break are marked, since Pango takes time to follow each mark in proportion to the length of the text.
void BreakOnlyAt(PangoAttrList* attributes, std::string_view text, const std::vector<std::size_t>& boundaries) {
    for (std::size_t i = 1; i < boundaries.size(); ++i)
        if (HasBreaksBetweenLetters(text.substr(boundaries[i - 1], boundaries[i] - boundaries[i - 1])))
            Faces::Apply(attributes, pango_attr_allow_breaks_new(false), boundaries[i - 1], boundaries[i]);
}

void SetAttributes(PangoLayout* layout, const std::string& text, const Font& font, std::optional<Wrapping> wrapping) {
    const bool breaksWords = wrapping && wrapping->breaksWords;
    PangoAttrList* attributes = pango_attr_list_new();
    // A child should see each letter by itself, and a caret must be able to stand between any two.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(!breaksWords));
    Faces::PreferForCyrillic(attributes, text, font);
    // Most texts are only shaped on one line, and need not look for their words, nor load the dictionaries for them.
    if (wrapping && !breaksWords)
        BreakOnlyAt(attributes, text, BreakableBoundaries(text));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

Faces::Layout BreakIntoLines(const ShownText& text, const Font& font, std::optional<Wrapping> wrapping) {
    Faces::Layout layout = Faces::NewLayout(font, Writing::Current(), text.IsRightToLeft());
    pango_layout_set_text(layout.get(), text.Bytes().data(), static_cast<int>(text.Bytes().size()));
    SetAttributes(layout.get(), text.Bytes(), font, wrapping);
    if (wrapping) {
        const float width = std::clamp(wrapping->width, 0.0f, WidestWrapping);
        pango_layout_set_width(layout.get(), static_cast<int>(width * PangoUnitsPerSize));
        pango_layout_set_wrap(layout.get(), wrapping->breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    }
    return layout;
}

/// Copies Pango's lines into a paragraph, moving the pen from left to right.
class ParagraphBuilder {
public:
    ParagraphBuilder(const ShownText& text, const TextStyle& style)
        : text(text), hasFixedDigits(style.hasFixedDigits), paragraph{.lineSpacing = style.font.lineSpacing} {}

    Paragraph Build(PangoLayout* layout) && {
        for (const GSList* entry = pango_layout_get_lines_readonly(layout); entry; entry = entry->next)
            AddLine(*static_cast<const PangoLayoutLine*>(entry->data));
        return std::move(paragraph);
    }

private:
    void AddLine(const PangoLayoutLine& source) {
        line = {.start = text.SourceIndex(source.start_index)};
        lineEnd = {line.start, 0};
        for (const GSList* entry = source.runs; entry; entry = entry->next)
            AddRun(*static_cast<PangoGlyphItem*>(entry->data));
        line.stops.push_back(lineEnd);
        paragraph.width = std::max(paragraph.width, line.width);
        paragraph.lines.push_back(std::move(line));
    }

    void AddRun(const PangoGlyphItem& run) {
        const PangoItem& item = *run.item;
        const bool isRightToLeft = item.analysis.level % 2 == 1;
        const float left = line.width;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const std::size_t index = item.offset + run.glyphs->log_clusters[i];
            const float before = line.width;
            AddGlyph(item.analysis.font, run.glyphs->glyphs[i], index);
            if (line.width > before)
                line.stops.push_back({text.SourceIndex(index), isRightToLeft ? line.width : before});
        }
        if (const std::size_t end = text.SourceIndex(item.offset + item.length); end > lineEnd.index)
            lineEnd = {end, isRightToLeft ? left : line.width};
        if (item.analysis.font)
            paragraph.lineSpacing = std::max(paragraph.lineSpacing, Faces::Of(item.analysis.font).minLineSpacing);
    }

    void AddGlyph(PangoFont* font, const PangoGlyphInfo& info, std::size_t index) {
        const float natural = info.geometry.width / PangoUnitsPerSize;
        const float advance = natural > 0 ? Advance(natural, index) : natural;
        const Vector2 offset = Vector2(info.geometry.x_offset, -info.geometry.y_offset) / PangoUnitsPerSize;
        const Vector2 position = Vector2(line.width + (advance - natural) / 2, 0) + offset;
        line.width += advance;
        if (info.glyph == PANGO_GLYPH_EMPTY || !font)
            return;
        const bool isMissing = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
        if (isMissing)
            paragraph.missing += Utf8::Encode(text.CharacterAt(index));
        // The first glyph of every face is its sign for a character that it lacks.
        line.glyphs.push_back({&Glyph::Of(font, isMissing ? 0 : info.glyph), position, text.IsBold(index)});
    }

    float Advance(float natural, std::size_t index) const {
        if (hasFixedDigits && g_unichar_isdigit(text.CharacterAt(index)))
            return DigitCell;
        // Arabic letters must keep touching.
        return text.IsBold(index) && !text.IsRightToLeft() ? natural + BoldTracking : natural;
    }

    const ShownText& text;
    bool hasFixedDigits;
    Paragraph paragraph;
    Paragraph::Line line;
    Paragraph::Stop lineEnd{};
};

std::string MemoKey(std::string_view text, const TextStyle& style, std::optional<Wrapping> wrapping) {
    const Writing& writing = Writing::Current();
    return fmt::format("{}|{}|{}|{:d}{:d}{:d}{:d}|{}|{}|{}", writing.language, style.font.family,
                       style.font.lineSpacing, writing.usesEasternArabicDigits, style.hasFixedDigits, style.isLiteral,
                       wrapping && wrapping->breaksWords, wrapping ? wrapping->width : -1, text.size(),
                       text.substr(0, 2 * ShownText::MaxSourceBytes));
}

} // namespace

std::shared_ptr<const Paragraph> Paragraph::Shape(std::string_view text, const TextStyle& style,
                                                  std::optional<Wrapping> wrapping) {
    return ProcessWide<RecentParagraphs>().Get(MemoKey(text, style, wrapping), [&] {
        const ShownText shown(text, style.isLiteral, Writing::Current());
        const Faces::Layout layout = BreakIntoLines(shown, style.font, wrapping);
        return std::make_shared<const Paragraph>(ParagraphBuilder(shown, style).Build(layout.get()));
    });
}

} // namespace Engine

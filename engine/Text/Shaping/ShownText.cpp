/*
 * Rewrites a source text into the bytes to be shaped, and records for each byte where it came from
 * and whether it is bold. The constructor first surveys the letters for the direction, because
 * `Show` needs to know of them when it replaces digits. It then takes one tag or character at a
 * time until the source or the limit ends.
 */
#include "engine/Text/Shaping/ShownText.h"

#include "engine/Text/Shaping/Utf8.h"

#include <unicode/uchar.h>

namespace Engine {
namespace {

constexpr char32_t EasternArabicZero = U'\u0660';
constexpr char32_t LeftToRightMark = U'\u200E';

struct Letters {
    bool anyIsRightToLeft = false;
    bool firstIsRightToLeft = false;
};

// Stops at the first right-to-left letter. Digits, spaces and signs before it leave `isFirst`
// true; a left-to-right letter clears it.
Letters SurveyLetters(std::string_view text) {
    bool isFirst = true;
    while (!text.empty()) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(Utf8::Take(text)));
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC)
            return {.anyIsRightToLeft = true, .firstIsRightToLeft = isFirst};
        isFirst = isFirst && direction != U_LEFT_TO_RIGHT;
    }
    return {};
}

} // namespace

ShownText::ShownText(std::string_view source, bool isLiteral, const Writing& writing)
    : replacesDigits(writing.usesEasternArabicDigits && !isLiteral) {
    // An Arabic sentence that opens with a Latin name still runs from the right.
    const Letters letters = SurveyLetters(source.substr(0, MaxSourceBytes));
    hasRightToLeftLetters = letters.anyIsRightToLeft;
    isRightToLeft = writing.IsRightToLeft() ? letters.anyIsRightToLeft : letters.firstIsRightToLeft;

    std::string_view rest = source;
    while (!rest.empty() && current.sourceIndex < MaxSourceBytes) {
        if (isLiteral || !TakeTag(rest))
            Show(Utf8::Take(rest));
        // Moves on only after `Show`, so that the bytes carry the index at which their character
        // starts.
        current.sourceIndex = source.size() - rest.size();
    }
    if (!rest.empty())
        Append(U'…');
    // One origin more than there are bytes, so that `SourceIndex` also answers for the end.
    origins.push_back({.sourceIndex = source.size()});
}

char32_t ShownText::CharacterAt(std::size_t index) const {
    std::string_view rest = std::string_view(bytes).substr(index);
    return Utf8::Take(rest);
}

bool ShownText::TakeTag(std::string_view& rest) {
    // Only the tag that would change the state counts: a second "<b>" within a bold part is shown
    // as text.
    const std::string_view tag = current.isBold ? "</b>" : "<b>";
    if (!rest.starts_with(tag))
        return false;
    rest.remove_prefix(tag.size());
    current.isBold = !current.isBold;
    return true;
}

void ShownText::Show(char32_t character) {
    if (replacesDigits && character >= U'0' && character <= U'9') {
        Append(EasternArabicZero + (character - U'0'));
        // By themselves these digits would turn "12 / 60" round.
        if (!hasRightToLeftLetters)
            Append(LeftToRightMark);
    } else if (character != U'\r') {
        const bool isControl = u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR;
        Append(isControl && character != U'\n' ? U' ' : character);
    }
}

void ShownText::Append(char32_t character) {
    bytes += Utf8::Encode(character);
    // Fills in only the new bytes, so all bytes of one character share an origin.
    origins.resize(bytes.size(), current);
}

} // namespace Engine

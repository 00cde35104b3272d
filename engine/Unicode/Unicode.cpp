/*
 * Finds boundaries in UTF-8 text, steps over it by code points, changes case and converts domain
 * names. Indices are in bytes throughout. The two boundary functions share one set of kept ICU
 * iterators, and each call points an iterator at its own text first. A failure in ICU is not
 * thrown there: the boundaries shrink to the two ends of the text, and a domain gives nothing.
 */
#include "engine/Unicode/Unicode.h"

#include "engine/Base/ProcessWide.h"

#include <unicode/brkiter.h>
#include <unicode/idna.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <map>
#include <memory>

namespace Engine::Unicode {
namespace {

enum class Segment { Word, Line };

/// Making an iterator reads its rules and dictionaries, so one of each kind is kept for each locale.
struct BreakIterators {
    std::map<std::pair<Segment, std::string>, std::unique_ptr<icu::BreakIterator>> kept;

    icu::BreakIterator* Get(Segment segment, const std::string& locale) {
        // A key that is new gets an empty pointer, which is filled below.
        auto& iterator = kept[{segment, locale}];
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale chosen(locale.c_str());
        if (!iterator)
            iterator.reset(segment == Segment::Word ? icu::BreakIterator::createWordInstance(chosen, status)
                                                    : icu::BreakIterator::createLineInstance(chosen, status));
        // A warning, such as that ICU fell back on its default rules, still counts as success.
        return U_SUCCESS(status) ? iterator.get() : nullptr;
    }
};

/// On UTF-8 text the iterator counts in bytes.
std::vector<std::size_t> Boundaries(std::string_view text, icu::BreakIterator* iterator) {
    UErrorCode status = U_ZERO_ERROR;
    // The kept iterator goes on referring to this text after the call, so it must be given a new
    // one before it is moved again.
    const std::unique_ptr<UText, decltype(&utext_close)> source(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status), utext_close);
    if (iterator)
        iterator->setText(source.get(), status);
    if (!iterator || U_FAILURE(status))
        return {0, text.size()};
    std::vector<std::size_t> boundaries;
    for (std::int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next())
        boundaries.push_back(static_cast<std::size_t>(at));
    return boundaries;
}

} // namespace

// The count starts at 1 even for empty text, where substr cuts it to 0. In "éa" the second byte is
// a trail byte and the third is not, so the length is 2.
std::string_view FirstCharacter(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && U8_IS_TRAIL(text[length]))
        ++length;
    return text.substr(0, length);
}

std::size_t StepBack(std::string_view text, std::size_t index, std::size_t bytes) {
    index -= std::min(index, bytes);
    // From 3, the end of "aé", one byte back is 2, inside the é, so the result is 1.
    while (index > 0 && index < text.size() && U8_IS_TRAIL(text[index]))
        --index;
    return index;
}

std::size_t StepOn(std::string_view text, std::size_t index, std::size_t bytes) {
    index = std::min(index + bytes, text.size());
    // From 1 in "aéb", one byte on is 2, inside the é, so the result is 3.
    while (index < text.size() && U8_IS_TRAIL(text[index]))
        ++index;
    return index;
}

std::string ToUpper(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper().toUTF8String(result);
}

std::vector<std::size_t> WordBoundaries(std::string_view text, const std::string& language) {
    return Boundaries(text, ProcessWide<BreakIterators>().Get(Segment::Word, language));
}

std::vector<std::size_t> JapanesePhraseBoundaries(std::string_view text) {
    // The keyword lw=phrase makes ICU's line breaker keep phrases whole.
    return Boundaries(text, ProcessWide<BreakIterators>().Get(Segment::Line, "ja@lw=phrase"));
}

std::optional<std::string> DomainToAscii(std::string_view domain) {
    // Nontransitional rules keep ß as a letter of its own: "faß.de" becomes "xn--fa-hia.de" and
    // not "fass.de".
    constexpr std::uint32_t Rules = UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_CHECK_CONTEXTJ;
    // Names such as "ab--c.org" are reserved on paper only: they are registered and receive mail.
    constexpr std::uint32_t Tolerated = UIDNA_ERROR_HYPHEN_3_4;

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::IDNA> idna(icu::IDNA::createUTS46Instance(Rules, status));
    std::string ascii;
    icu::StringByteSink sink(&ascii);
    icu::IDNAInfo info;
    if (U_SUCCESS(status))
        idna->nameToASCII_UTF8(domain, sink, info, status);
    // ICU reports a bad name in info and leaves the status alone, so both are checked.
    if (U_FAILURE(status) || (info.getErrors() & ~Tolerated) != 0)
        return std::nullopt;
    return ascii;
}

} // namespace Engine::Unicode

#include "engine/Unicode/Unicode.h"

#include <unicode/idna.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>

namespace Engine::Unicode {

std::string_view FirstCharacter(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && U8_IS_TRAIL(text[length]))
        ++length;
    return text.substr(0, length);
}

std::size_t StepBack(std::string_view text, std::size_t index, std::size_t bytes) {
    index -= std::min(index, bytes);
    while (index > 0 && index < text.size() && U8_IS_TRAIL(text[index]))
        --index;
    return index;
}

std::size_t StepOn(std::string_view text, std::size_t index, std::size_t bytes) {
    index = std::min(index + bytes, text.size());
    while (index < text.size() && U8_IS_TRAIL(text[index]))
        ++index;
    return index;
}

std::string ToUpper(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper().toUTF8String(result);
}

std::optional<std::string> DomainToAscii(std::string_view domain) {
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
    if (U_FAILURE(status) || (info.getErrors() & ~Tolerated) != 0)
        return std::nullopt;
    return ascii;
}

} // namespace Engine::Unicode

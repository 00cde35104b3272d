/*
 * Answers questions about a culture's names, text order, letter case and number formats through
 * ICU. Each call builds its locale from the culture's tag, and results come back as UTF-8. Most
 * failures of ICU are raised by `Checked`, while `CurrencyCode` turns them into an empty text.
 * Amounts go through `FormatterOf` for the common rules and then through `Format`, which keeps
 * them exact.
 */
#include "engine/Localization/Culture.h"

#include "engine/Base/Errors.h"

#include <fmt/core.h>
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>

#include <array>
#include <memory>
#include <span>

namespace Engine {
namespace {

constexpr int NumberDecimalPlaces = 2;
constexpr int CurrencyCodeLength = 3;

/// Gives an ICU call its status argument, and raises the failure that it reports there.
auto Checked(auto call) {
    UErrorCode status = U_ZERO_ERROR;
    auto result = call(status);
    // ICU's warnings, such as the use of a parent locale's data, are not failures and pass.
    if (U_FAILURE(status))
        throw Error(fmt::format("The culture data failed with {}.", u_errorName(status)));
    return result;
}

icu::Locale IcuLocale(const std::string& tag) {
    return icu::Locale::createFromName(tag.c_str());
}

icu::Locale WithWesternDigits(const std::string& tag) {
    // The keyword fixes the digits to 0 to 9 for cultures that would use others: "ar-EG" becomes
    // "ar-EG@numbers=latn".
    return IcuLocale(tag + "@numbers=latn");
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// Finding the words of a script without case, such as Chinese or Thai, would load megabytes of dictionary, and then
/// change nothing.
bool HasCase(const icu::UnicodeString& text) {
    // The index moves by whole code points, so a surrogate pair is never split.
    for (std::int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1))
        if (u_hasBinaryProperty(text.char32At(index), UCHAR_CASED))
            return true;
    return false;
}

std::string DisplayName(const icu::Locale& locale, const icu::Locale& inLanguage) {
    icu::UnicodeString name;
    return ToUtf8(locale.getDisplayName(inLanguage, name));
}

icu::number::LocalizedNumberFormatter FormatterOf(const std::string& tag) {
    // Ties round away from zero, where ICU would by default round to even: with two places, 2.345
    // gives 2.35 and not 2.34. The grouping also separates four-digit numbers in cultures that
    // would by default leave them together.
    return icu::number::NumberFormatter::withLocale(WithWesternDigits(tag))
        .roundingMode(UNUM_ROUND_HALFUP)
        .grouping(UNUM_GROUPING_ON_ALIGNED);
}

std::string Format(const icu::number::LocalizedNumberFormatter& formatter, Decimal amount) {
    // The amount is passed as decimal text, so no binary fraction can distort it: digits 12345
    // with 2 decimal places become "12345E-2", which is 123.45.
    const std::string exact = fmt::format("{}E{}", amount.digits, -amount.decimalPlaces);
    return ToUtf8(Checked([&](UErrorCode& status) { return formatter.formatDecimal(exact, status).toString(status); }));
}

} // namespace

std::vector<Culture> Culture::Specific() {
    std::int32_t count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    std::vector<Culture> cultures;
    for (const icu::Locale& locale : std::span(known, count))
        if (*locale.getCountry() && !*locale.getVariant())
            cultures.emplace_back(
                Checked([&](UErrorCode& status) { return locale.toLanguageTag<std::string>(status); }));
    return cultures;
}

std::string Culture::NativeName() const {
    return DisplayName(IcuLocale(name), IcuLocale(name));
}

std::string Culture::EnglishName() const {
    return DisplayName(IcuLocale(name), icu::Locale::getEnglish());
}

std::string Culture::TwoLetterIsoLanguageName() const {
    return IcuLocale(name).getLanguage();
}

std::string Culture::ToTitleCase(std::string_view text) const {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // ICU finds the words itself when given no iterator, and lowers the letters after the first:
    // "hELLO wORLD" becomes "Hello World".
    return HasCase(unicode) ? ToUtf8(unicode.toTitle(nullptr, IcuLocale(name))) : std::string(text);
}

std::weak_ordering Culture::Compare(std::string_view left, std::string_view right) const {
    // A collator is created for each call, which a sort pays for with every comparison.
    const std::unique_ptr<icu::Collator> collator(
        Checked([&](UErrorCode& status) { return icu::Collator::createInstance(IcuLocale(name), status); }));
    // Texts that differ can still be equivalent in a culture's order, hence the weak ordering.
    return Checked([&](UErrorCode& status) { return collator->compareUTF8(left, right, status); }) <=> UCOL_EQUAL;
}

std::string Culture::CurrencyCode() const {
    // The extra element is for the terminating zero, which also ends the text in the conversion
    // below.
    std::array<char16_t, CurrencyCodeLength + 1> code{};
    UErrorCode status = U_ZERO_ERROR;
    ucurr_forLocale(IcuLocale(name).getName(), code.data(), code.size(), &status);
    return U_SUCCESS(status) ? ToUtf8(code.data()) : "";
}

NumberFormat Culture::Separators() const {
    using Symbols = icu::DecimalFormatSymbols;
    // The same digits as in `FormatterOf` are asked for, so that the separators match those of
    // `FormatNumber`. ICU keeps separate symbols for money.
    const auto symbols = Checked([&](UErrorCode& status) { return Symbols(WithWesternDigits(name), status); });
    return {ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)),
            ToUtf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol))};
}

std::string Culture::FormatCurrency(Decimal amount) const {
    const auto currency = Checked([&](UErrorCode& status) { return icu::CurrencyUnit(CurrencyCode(), status); });
    // The formatter takes ownership of the clone. No precision is set, so the currency decides the
    // decimals: two for USD, none for JPY.
    return Format(FormatterOf(name).adoptUnit(currency.clone()), amount);
}

std::string Culture::FormatNumber(Decimal amount) const {
    // The places are filled up as well as cut: 5 is written with two zeros after the separator.
    return Format(FormatterOf(name).precision(icu::number::Precision::fixedFraction(NumberDecimalPlaces)), amount);
}

} // namespace Engine

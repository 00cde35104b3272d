/*
 * Rewrites a number in passes over the whole text: the ten ASCII digits, then the decimal
 * separator, then the group separator. The two public functions differ only in their table of
 * digits and share the Arabic separators.
 */
#include "core/Localization/NumberScripts.h"

#include "engine/Base/Strings.h"

#include <array>

namespace Ondrel::Core::Localization::StringExtensions {
namespace {

using DigitScript = std::array<std::string_view, 10>;

// A digit's value is its index in the table, so the order matters. Persian has code points of its
// own, even for digits that look like the Arabic ones.
constexpr DigitScript ArabicDigits{"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                   "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
constexpr DigitScript PersianDigits{"\u06F0", "\u06F1", "\u06F2", "\u06F3", "\u06F4",
                                    "\u06F5", "\u06F6", "\u06F7", "\u06F8", "\u06F9"};
constexpr std::string_view ArabicDecimalSeparator = "\u066B";
constexpr std::string_view ArabicGroupSeparator = "\u066C";

std::string ToScript(std::string text, const NumberFormat& numberFormat, const DigitScript& digits) {
    for (std::size_t digit = 0; digit < digits.size(); ++digit)
        text = Engine::Strings::ReplaceAll(text, std::to_string(digit), digits[digit]);
    // With `.` for decimals and `,` for groups, `1,234.5` gets U+066B for its point here and
    // U+066C for its comma in the next pass.
    text = Engine::Strings::ReplaceAll(text, numberFormat.decimalSeparator, ArabicDecimalSeparator);
    return Engine::Strings::ReplaceAll(text, numberFormat.groupSeparator, ArabicGroupSeparator);
}

} // namespace

std::string ToArabicNumbers(std::string input, const NumberFormat& numberFormat) {
    return ToScript(std::move(input), numberFormat, ArabicDigits);
}

std::string ToPersianNumbers(std::string input, const NumberFormat& numberFormat) {
    return ToScript(std::move(input), numberFormat, PersianDigits);
}

} // namespace Ondrel::Core::Localization::StringExtensions

#include "core/Localization/NumberScripts.h"

#include "engine/Base/Errors.h"

#include <array>

namespace Ondrel::Core::Localization::StringExtensions {
namespace {

using DigitScript = std::array<std::string_view, 10>;

constexpr DigitScript ArabicDigits{"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                   "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
constexpr DigitScript PersianDigits{"\u06F0", "\u06F1", "\u06F2", "\u06F3", "\u06F4",
                                    "\u06F5", "\u06F6", "\u06F7", "\u06F8", "\u06F9"};
constexpr std::string_view ArabicDecimalSeparator = "\u066B";
constexpr std::string_view ArabicGroupSeparator = "\u066C";

void ReplaceAll(std::string& text, std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty())
        throw ArgumentError("String cannot be of zero length.", "oldValue");
    for (auto at = text.find(oldValue); at != std::string::npos; at = text.find(oldValue, at + newValue.size()))
        text.replace(at, oldValue.size(), newValue);
}

std::string ToScript(std::string text, const NumberFormat& numberFormat, const DigitScript& digits) {
    for (std::size_t digit = 0; digit < digits.size(); ++digit)
        ReplaceAll(text, std::to_string(digit), digits[digit]);
    ReplaceAll(text, numberFormat.decimalSeparator, ArabicDecimalSeparator);
    ReplaceAll(text, numberFormat.groupSeparator, ArabicGroupSeparator);
    return text;
}

} // namespace

std::string ToArabicNumbers(std::string input, const NumberFormat& numberFormat) {
    return ToScript(std::move(input), numberFormat, ArabicDigits);
}

std::string ToPersianNumbers(std::string input, const NumberFormat& numberFormat) {
    return ToScript(std::move(input), numberFormat, PersianDigits);
}

} // namespace Ondrel::Core::Localization::StringExtensions

#include "engine/Base/Strings.h"

#include "engine/Base/Errors.h"

#include <algorithm>

namespace Engine::Strings {
namespace {

char LowerLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerLetter, LowerLetter);
}

std::string ReplaceAll(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty())
        throw ArgumentError("String cannot be of zero length.", "oldValue");
    std::string result(text);
    for (auto at = result.find(oldValue); at != std::string::npos; at = result.find(oldValue, at + newValue.size()))
        result.replace(at, oldValue.size(), newValue);
    return result;
}

} // namespace Engine::Strings

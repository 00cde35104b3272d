#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// For keys, codes and stored values. Letter case and white space are those of ASCII, whatever the language.
namespace Engine::Strings {

std::string_view Trimmed(std::string_view text);

/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

/// An empty `oldValue` raises an `ArgumentError`.
std::string ReplaceAll(std::string_view text, std::string_view oldValue, std::string_view newValue);

/// The number that is the whole of the text, if it is one and `T` can hold it.
template <class T>
std::optional<T> ToNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace Engine::Strings

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An exact decimal amount: `{123450, 2}` is 1234.50.
struct Decimal {
    std::int64_t digits = 0;
    int decimalPlaces = 0;
};

struct NumberFormat {
    std::string decimalSeparator;
    std::string groupSeparator;
};

/// The names and conventions of a language, or of a language in a region.
class Culture {
public:
    /// From a tag such as "de" or "de-CH".
    explicit Culture(std::string name) : name(std::move(name)) {}

    /// Every culture that has a region.
    static std::vector<Culture> Specific();

    const std::string& Name() const { return name; }
    std::string NativeName() const;
    std::string EnglishName() const;
    std::string TwoLetterIsoLanguageName() const;

    /// With a capital at the start of every word.
    std::string ToTitleCase(std::string_view text) const;

    /// The order of two texts in this culture's dictionaries.
    std::weak_ordering Compare(std::string_view left, std::string_view right) const;

    /// The ISO 4217 code of the region's currency; empty when there is none.
    std::string CurrencyCode() const;

    /// The separators that the two formats below use. Their digits are always Western.
    NumberFormat Separators() const;
    std::string FormatCurrency(Decimal amount) const;

    /// In groups, with two decimal places.
    std::string FormatNumber(Decimal amount) const;

    bool operator==(const Culture&) const = default;

private:
    std::string name;
};

} // namespace Engine

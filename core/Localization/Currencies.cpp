/*
 * Formats amounts of money with the rules of a culture that uses the given currency. The table of
 * cultures is built on the first lookup and then kept unchanged, so lookups can return references
 * into it.
 */
#include "core/Localization/Currencies.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Strings.h"

#include <fmt/core.h>

#include <map>

namespace Ondrel::Core::Localization {
namespace {

std::map<std::string, Culture> MapCurrenciesToCultures() {
    std::map<std::string, Culture> cultures;
    // Cultures without a currency code are left out. `try_emplace` keeps the first entry: if two
    // cultures use EUR, `eur` stays with the earlier one.
    for (const Culture& culture : Culture::Specific())
        if (const std::string code = culture.CurrencyCode(); !code.empty())
            cultures.try_emplace(Strings::ToLower(code), culture);
    return cultures;
}

} // namespace

const Culture& CulturesRegistry::GetCultureFor(std::string_view currencyCode) {
    static const auto ISOCurrenciesToACultureMap = MapCurrenciesToCultures();
    // The keys are lower case, so `EUR` and `eur` find the same entry. The error quotes the
    // caller's spelling.
    const std::string code = Strings::ToLower(currencyCode);
    if (!ISOCurrenciesToACultureMap.contains(code))
        throw KeyNotFoundError(fmt::format("No culture uses the currency '{}'.", currencyCode));
    return ISOCurrenciesToACultureMap.at(code);
}

std::string DecimalExtensions::ToCurrency(Decimal amount, std::string_view currencyCode) {
    return CulturesRegistry::GetCultureFor(currencyCode).FormatCurrency(amount);
}

std::string DecimalExtensions::ToCurrencyNumber(Decimal amount, std::string_view currencyCode) {
    return CulturesRegistry::GetCultureFor(currencyCode).FormatNumber(amount);
}

} // namespace Ondrel::Core::Localization

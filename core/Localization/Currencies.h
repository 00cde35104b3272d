#pragma once

#include "core/Prelude.h"
#include "engine/Localization/Culture.h"

#include <string>
#include <string_view>

// Currency codes are those of ISO 4217, in any case. One that no culture uses raises a `KeyNotFoundError`.
namespace Ondrel::Core::Localization {

namespace CulturesRegistry {

/// The first culture, in the platform's order, whose region pays in this currency.
const Culture& GetCultureFor(std::string_view currencyCode);

} // namespace CulturesRegistry

namespace DecimalExtensions {

std::string ToCurrency(Decimal amount, std::string_view currencyCode);

/// As a plain number, without the currency's sign.
std::string ToCurrencyNumber(Decimal amount, std::string_view currencyCode);

} // namespace DecimalExtensions
} // namespace Ondrel::Core::Localization

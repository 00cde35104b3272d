#pragma once

#include "core/Prelude.h"
#include "engine/Localization/Culture.h"

#include <string>

/// Rewrites the digits of a formatted number, and the separators that it was formatted with, in another script.
namespace Ondrel::Core::Localization::StringExtensions {

std::string ToArabicNumbers(std::string input, const NumberFormat& numberFormat);
std::string ToPersianNumbers(std::string input, const NumberFormat& numberFormat);

} // namespace Ondrel::Core::Localization::StringExtensions

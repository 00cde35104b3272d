#pragma once

#include "tests/support/Problems/ExactNumber.h"

#include <optional>
#include <string_view>

// Reads math-text markup the way a child reads the screen. It shares no code with the generators, so it can judge them.
namespace Testing {

/// The value of an expression. Markup that is not understood raises a `FormatError`.
ExactNumber Evaluate(std::string_view markup);

/// Whether the problem's equation holds with the option in the answer's place. The option may be a number, a fraction,
/// an expression or a symbol. A problem that ends at its equals sign, as it does over the keypad, is answered there.
bool IsTrueAnswer(std::string_view problem, std::string_view option);

/// The smallest number from 0 to 1000 that answers the problem.
std::optional<int> SolveForKeypad(std::string_view problem);

} // namespace Testing

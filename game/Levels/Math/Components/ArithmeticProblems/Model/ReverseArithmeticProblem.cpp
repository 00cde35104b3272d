/*
 * Writes the plain-text forms of a reverse problem and its options, without math markup.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ReverseArithmeticProblem.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

std::string ReverseArithmeticProblemOption::ToString() const {
    return fmt::format("{}{}{}", operand1, StringSymbol(operation), operand2);
}

std::string ReverseArithmeticProblem::ToString() const {
    // The symbol comes from the first option, so an empty list makes `at` throw
    // `std::out_of_range`.
    return fmt::format("? {} ? = {}", StringSymbol(options.at(0).operation), result);
}

} // namespace Ondrel::KeltorMath::Problems

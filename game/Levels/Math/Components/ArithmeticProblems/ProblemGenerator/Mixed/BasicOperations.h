/*
 * Lists the operations by precedence, for drawing one at random or trying each in turn.
 */
#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticOperation.h"

#include <array>

namespace Ondrel::KeltorMath::Problems {

inline constexpr std::array LowPriorityOperations{ArithmeticOperation::Addition, ArithmeticOperation::Subtraction};

inline constexpr std::array HighPriorityOperations{ArithmeticOperation::Multiplication, ArithmeticOperation::Division};

// FitsOneOperationOnly counts matches over this list, so an entry must not appear twice.
inline constexpr std::array AllOperations{ArithmeticOperation::Addition, ArithmeticOperation::Subtraction,
                                          ArithmeticOperation::Multiplication, ArithmeticOperation::Division};

} // namespace Ondrel::KeltorMath::Problems

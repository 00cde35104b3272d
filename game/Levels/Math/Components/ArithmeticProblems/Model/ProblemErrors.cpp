/*
 * Composes the messages of the problem errors, putting the name of the refused operation or
 * problem type into the text where one is given.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ProblemErrors.h"

#include "engine/Base/Names.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

ArithmeticOperationNotSupportedException::ArithmeticOperationNotSupportedException()
    : Error("The arithmetic operation is not supported.") {}

ArithmeticOperationNotSupportedException::ArithmeticOperationNotSupportedException(ArithmeticOperation operation)
    : Error(fmt::format("ArithmeticOperation: {} is not supported", Engine::EnumName(operation))) {}

ArithmeticProblemTypeNotSupportedException::ArithmeticProblemTypeNotSupportedException()
    : Error("The problem type is not supported.") {}

ArithmeticProblemTypeNotSupportedException::ArithmeticProblemTypeNotSupportedException(
    ArithmeticProblemType problemType)
    : Error(fmt::format("ArithmeticProblemType: {} is not supported", Engine::EnumName(problemType))) {}

// The second argument names the offending parameter, as the constructor of `Fraction` does for its
// own. Being an `ArgumentError`, it is also caught by code that handles a fraction refused for a
// zero.
InvalidOperationArgumentError::InvalidOperationArgumentError(ArithmeticOperation operation)
    : ArgumentError(fmt::format("{} is not a valid ArithmeticOperation here.", Engine::EnumName(operation)),
                    "operation") {}

} // namespace Ondrel::KeltorMath::Problems

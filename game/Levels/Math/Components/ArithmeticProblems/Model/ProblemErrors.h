#pragma once

#include "engine/Base/Errors.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticOperation.h"

namespace Ondrel::KeltorMath::Problems {

// Where one of these has a cause, `std::throw_with_nested` attaches it.

class ArithmeticOperationNotSupportedException : public Engine::Error {
public:
    ArithmeticOperationNotSupportedException();
    explicit ArithmeticOperationNotSupportedException(ArithmeticOperation operation);
};

class ArithmeticProblemTypeNotSupportedException : public Engine::Error {
public:
    ArithmeticProblemTypeNotSupportedException();
    explicit ArithmeticProblemTypeNotSupportedException(ArithmeticProblemType problemType);
};

/// The argument "operation" has no arithmetic or no symbol.
class InvalidOperationArgumentError : public Engine::ArgumentError {
public:
    explicit InvalidOperationArgumentError(ArithmeticOperation operation);
};

} // namespace Ondrel::KeltorMath::Problems

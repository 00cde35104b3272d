/*
 * Generates one plain problem for an operation and its upper limit. Addition takes a path of its
 * own, and the other three operations go straight to ProblemGeneratorBasic. When the draws run out
 * because the limit admits no problem, the redraw error is replaced by an InvalidOperationError
 * that names the mode.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ArithmeticOperationMode.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGeneratorBasic.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

ArithmeticProblem ArithmeticOperationMode::GenerateNewProblem() const {
    using enum ArithmeticOperation;
    try {
        switch (operation) {
        case Addition: return GenerateProblemForAddition();
        case Subtraction:
        case Multiplication:
        case Division: return ProblemGeneratorBasic::GenerateProblem(operation, upperLimit);
        default: throw Engine::NotSupportedError(fmt::format("Unsupported option for operation mode: {}.", ToString()));
        }
    } catch (const Core::Random::RedrawLimitError& error) {
        throw Engine::InvalidOperationError(fmt::format("ArithmeticOperationMode {}: {}", ToString(), error.what()));
    }
}

std::string ArithmeticOperationMode::ToString() const {
    return fmt::format("{}({})", StringSymbol(operation), upperLimit);
}

// AcceptSum judges the addends in ascending order. They are swapped at random only afterwards, so
// that the larger one can also come first.
ArithmeticProblem ArithmeticOperationMode::GenerateProblemForAddition() const {
    const auto drawSum = [this] { return ProblemGeneratorBasic::DrawAscendingSum(upperLimit); };
    return DrawUntil(drawSum, ProblemGeneratorBasic::AcceptSum).WithRandomSwipedOperands();
}

} // namespace Ondrel::KeltorMath::Problems

/*
 * Draws one of the allowed operations for each problem and leaves the work to the generator of
 * that operation. Two templates translate the settings, one for + and - and one for × and ÷,
 * because each pair is bounded in its own way. The chosen generator lives only for one call, so it
 * carries nothing over to the next problem.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/ProblemGeneratorRandomBasic.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Addition/AdditionGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Division/DivisionGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Multiplication/MultiplicationGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Subtraction/ProblemGeneratorSubtraction.h"

namespace Ondrel::KeltorMath::Problems {
namespace {

template <class Generator>
ComplexArithmeticProblem GenerateLowPriority(const ProblemGeneratorRandomBasic::Settings& settings) {
    // One template serves both generators as long as their settings have these three fields in
    // this order, which designated initializers require.
    Generator generator({.optionUpperLimit = settings.lowPriorityOptionUpperLimit,
                         .resultUpperLimit = settings.lowPriorityProblemUpperLimit,
                         .problemType = settings.problemType});
    return generator.GenerateNewProblem();
}

template <class Generator>
ComplexArithmeticProblem GenerateHighPriority(const ProblemGeneratorRandomBasic::Settings& settings) {
    // The lower limit of 1 keeps 0 out of the factors. The number of operands is left at its
    // default, which is two for a multiplication.
    Generator generator({.optionUpperLimit = settings.highPriorityOptionUpperLimit,
                         .optionLowerLimit = 1,
                         .problemType = settings.problemType});
    return generator.GenerateNewProblem();
}

} // namespace

ProblemGeneratorRandomBasic::ProblemGeneratorRandomBasic(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorRandomBasic::GenerateProblem() {
    using enum ArithmeticOperation;
    // An operation listed twice has two entries to be drawn from.
    switch (TakeRandomItem(settings.allowedOperations)) {
    case Addition: return GenerateLowPriority<ProblemGeneratorAddition>(settings);
    case Subtraction: return GenerateLowPriority<ProblemGeneratorSubtraction>(settings);
    case Multiplication: return GenerateHighPriority<ProblemGeneratorMultiplication>(settings);
    case Division: return GenerateHighPriority<ProblemGeneratorDivision>(settings);
    // The list is not checked beforehand, so `Exponentiation` or `Mixed` in it only throws on a
    // draw that picks it.
    default: throw Engine::ArgumentOutOfRangeError("Only the four basic operations can be allowed.");
    }
}

} // namespace Ondrel::KeltorMath::Problems

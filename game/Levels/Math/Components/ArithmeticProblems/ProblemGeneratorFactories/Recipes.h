/*
 * Binds each short name to Use for one generator type. A name is a pointer to a function that
 * takes that generator's Settings, so a row can pass a braced list without naming the type. The
 * call builds no generator: it copies the settings into a recipe, and each run of the recipe makes
 * a new generator from them. The result is a plain Recipe, which fits both a table row and a
 * member of a review.
 */
#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Addition/AdditionGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Division/DivisionGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/EquivalentFractionGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/ProblemGeneratorFraction.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/MixedEquationGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/ProblemGeneratorMixed.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/ProblemGeneratorRandomBasic.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Multiplication/MultiplicationGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/ExponentiationGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/ProblemGeneratorExponentiationMixed.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ReverseProductGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ReverseSumGenerators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Subtraction/PlaceValueSubtractions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Subtraction/ProblemGeneratorSubtraction.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/LevelTable.h"

/// Short names for the generators, so that a row of a level table has room for its settings.
namespace Ondrel::KeltorMath::Problems::Recipes {

// For example, Sum({.optionUpperLimit = 1000, .resultUpperLimit = 1000}) gives a recipe; run
// twice, it makes two separate generators with equal limits.
inline constexpr auto Sum = Use<ProblemGeneratorAddition>;
inline constexpr auto TensSum = Use<ProblemGeneratorTenfoldAddition>;
inline constexpr auto ToNextTen = Use<ProblemGeneratorCrossingTenAddition>;
inline constexpr auto WhichSum = Use<ProblemGeneratorReverseAddition>;
inline constexpr auto WhichDifference = Use<ProblemGeneratorReverseSubtraction>;
inline constexpr auto Difference = Use<ProblemGeneratorSubtraction>;
// An empty list, as in Teens({}), leaves all settings at their defaults.
inline constexpr auto Teens = Use<ProblemGeneratorSubtractionOneN>;
inline constexpr auto TensDifference = Use<ProblemGeneratorTenfoldSubtraction>;
inline constexpr auto LessDigit = Use<ProblemGeneratorDigitSubtraction>;
// The operations to draw from are passed as a list in allowedOperations.
inline constexpr auto AnyOperation = Use<ProblemGeneratorRandomBasic>;
// The tables vary it by baseOperation and numberOfActions, and may demand an operation through
// requiredOperation.
inline constexpr auto Chain = Use<ProblemGeneratorMixed>;
inline constexpr auto WhichExpression = Use<ProblemGeneratorMixedReverseOptions>;
inline constexpr auto Balance = Use<ProblemGeneratorMixedMissingOperand>;
inline constexpr auto WhichSymbol = Use<ProblemGeneratorMixedMissingOperator>;
// Unlike Product, it is given one operand through specificOperand.
inline constexpr auto Times = Use<ProblemGeneratorSpecificOperandMultiplication>;
inline constexpr auto Product = Use<ProblemGeneratorMultiplication>;
// Takes the same DifferentLimits value as LargeQuotient, with a separate upper limit for each
// operand.
inline constexpr auto LargeProduct = Use<ProblemGeneratorDifferentLimitsMultiplication>;
inline constexpr auto WhichProduct = Use<ProblemGeneratorReverseMultiplication>;
inline constexpr auto Quotient = Use<ProblemGeneratorDivision>;
inline constexpr auto LargeQuotient = Use<ProblemGeneratorDifferentLimitsDivision>;
inline constexpr auto WhichQuotient = Use<ProblemGeneratorReverseDivision>;
inline constexpr auto Powers = Use<ProblemGeneratorExponentiation>;
inline constexpr auto Roots = Use<ProblemGeneratorRoot>;
inline constexpr auto MixedPowers = Use<ProblemGeneratorExponentiationMixed>;
inline constexpr auto Fractions = Use<ProblemGeneratorFraction>;
inline constexpr auto Wholes = Use<ProblemGeneratorFractionWholes>;
inline constexpr auto Expanding = Use<ProblemGeneratorFractionMultiplier>;
inline constexpr auto Reducing = Use<ProblemGeneratorFractionReduction>;

} // namespace Ondrel::KeltorMath::Problems::Recipes

#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <gmock/gmock.h>

namespace Ondrel::KeltorMath::Problems {

/// Whether each of `count` problems has four different options of which the marked one is true and the others are
/// false, and none comes three times running.
testing::AssertionResult MakesSoundProblems(ProblemGenerator& generator, int count);

/// The problem's markup with "_" for each space and without its frame, then its result text: "3_+_4_=_? 7".
std::string Brief(const ComplexArithmeticProblem& problem);

/// The options in the same manner and in their order, with "*" before the correct one.
std::string BriefOptions(const ComplexArithmeticProblem& problem);

} // namespace Ondrel::KeltorMath::Problems

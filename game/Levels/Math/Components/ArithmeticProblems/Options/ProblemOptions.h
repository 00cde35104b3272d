#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"

#include <functional>

namespace Ondrel::KeltorMath::Problems {

/// An option for each value, in their order. `show` gives what stands in it, and `isCorrect` judges it.
template <class T>
std::vector<ProblemOption> ToOptions(const std::vector<T>& values, auto show, auto isCorrect) {
    std::vector<ProblemOption> options;
    options.reserve(values.size());
    for (const T& value : values)
        options.push_back({LatexSymbols::Formula(std::invoke(show, value)), std::invoke(isCorrect, value)});
    return options;
}

/// Options that show numbers or fractions as they are. The one that equals the answer is correct.
template <class T>
std::vector<ProblemOption> ToOptions(const std::vector<T>& values, const T& answer) {
    return ToOptions(values, std::identity(), [&](const T& value) { return value == answer; });
}

/// The values of the problem's own option generator.
std::vector<int> DrawOptionValues(const ArithmeticProblem& problem);

/// For a problem in whole tens: the values for the same problem in units, each times ten.
std::vector<int> DrawTenfoldOptionValues(const ArithmeticProblem& inUnits);

/// Those values as options that the keypad can match.
std::vector<ProblemOption> DrawIntegerOptions(const ArithmeticProblem& problem);

/// A problem that is answered with a number, one of `values`.
ComplexArithmeticProblem IntegerProblem(std::string problemText, int answer, const std::vector<int>& values);

/// A problem whose answer and options are those of `solution`.
ComplexArithmeticProblem IntegerProblem(std::string problemText, const ArithmeticProblem& solution);

/// "3 + 4 = ?"
ComplexArithmeticProblem AskForResult(const ArithmeticProblem& problem);

/// "3 + ? = 7"
ComplexArithmeticProblem AskForOperand(const ArithmeticProblem& problem, SpecificOperandPosition missing);

} // namespace Ondrel::KeltorMath::Problems

#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ReverseArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

namespace Ondrel::KeltorMath::Problems {

/// Problems that are answered with an expression: "? + ? = 7", or "3 + 4 = ?" with 2 + 5 among the options.
class ProblemGeneratorReverse : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Reverse, ArithmeticProblemType::SameResult};

    using Expression = ReverseArithmeticProblemOption;

    struct OptionsForResult {
        /// The correct one comes first.
        std::vector<ProblemOption> options;
        /// Another expression with that result, which is not offered and so can be shown.
        Expression excluded;
    };

    OptionsForResult GenerateOptionsForResult(int result) const {
        return GenerateAllOptions(GenerateNewOption(result));
    }

protected:
    static constexpr std::size_t WrongOptionsCount = OptionsCount - 1;

    explicit ProblemGeneratorReverse(ArithmeticProblemType problemType);

    /// A random expression with this result.
    virtual Expression GenerateNewOption(int result) const = 0;

    /// An expression with the same result that differs from `excluded`, and if asked by more than the order.
    Expression DrawOtherThan(const Expression& excluded, bool nonCommutative = false) const;

    /// The value moved by 2, up or down by chance, but the other way where it would leave the range from 1.
    static int ShiftValue(int value, int upperLimit);

private:
    /// The expression that is kept out of the options. Its result is the one asked for.
    virtual Expression DrawExcluded() = 0;

    virtual Expression GenerateCorrectOption(const Expression& excluded) const { return DrawOtherThan(excluded); }

    /// The three wrong expressions.
    virtual std::vector<Expression> GenerateOptions(int result) const = 0;

    ComplexArithmeticProblem GenerateProblem() final;
    OptionsForResult GenerateAllOptions(const Expression& excluded) const;
};

} // namespace Ondrel::KeltorMath::Problems

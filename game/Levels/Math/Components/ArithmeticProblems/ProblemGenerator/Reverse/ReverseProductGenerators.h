#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/DifferentLimits.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ProblemGeneratorReverse.h"

namespace Ondrel::KeltorMath::Problems {

/// Which of these products has the value? Two wrong ones have one factor moved by 2, and one is any other product.
class ReverseProductGenerator : public ProblemGeneratorReverse {
protected:
    ReverseProductGenerator(ArithmeticProblemType problemType, int largestFactor, bool nonCommutative = false);

    /// The values that can be asked for, each once.
    std::vector<int> results;

private:
    /// Tries a few times to find something more interesting than `excluded` the other way round.
    Expression GenerateCorrectOption(const Expression& excluded) const final;

    std::vector<Expression> GenerateOptions(int result) const final;
    Expression DrawShiftedOption(int result) const;

    int largestFactor;
    bool nonCommutative;
};

class ProblemGeneratorReverseMultiplication final : public ReverseProductGenerator {
public:
    struct Settings {
        /// The largest and the smallest factor.
        int optionUpperLimit;
        int optionLowerLimit;
        ArithmeticProblemType problemType;
        /// The answer may not be the excluded product the other way round.
        bool nonCommutative = false;
        /// The values to ask for then; each needs two different pairs of factors.
        std::vector<int> nonCommutativeResults;
    };

    explicit ProblemGeneratorReverseMultiplication(const Settings& settings);

private:
    Expression DrawExcluded() override;
    Expression GenerateNewOption(int result) const override;

    Settings settings;
};

/// With a large and a small factor. It asks for each value once, and fails when none is left.
class ProblemGeneratorDifferentLimitsReverseMultiplication final : public ReverseProductGenerator {
public:
    using Settings = DifferentLimits;

    explicit ProblemGeneratorDifferentLimitsReverseMultiplication(const Settings& settings);

private:
    Expression DrawExcluded() override;
    Expression GenerateNewOption(int result) const override;

    Settings settings;
};

/// Which of these quotients has the value? One wrong quotient is anywhere, and two are off by 2.
class ProblemGeneratorReverseDivision final : public ProblemGeneratorReverse {
public:
    struct Settings {
        /// The largest divisor; the values asked for are below it.
        int optionUpperLimit;
        ArithmeticProblemType problemType;
    };

    explicit ProblemGeneratorReverseDivision(const Settings& settings);

private:
    Expression DrawExcluded() override;
    Expression GenerateNewOption(int result) const override;
    std::vector<Expression> GenerateOptions(int result) const override;

    Settings settings;
    std::vector<int> dividends;
};

/// With products of a large and a small number, divided by either.
class ProblemGeneratorDifferentLimitsReverseDivision final : public ProblemGeneratorReverse {
public:
    using Settings = DifferentLimits;

    explicit ProblemGeneratorDifferentLimitsReverseDivision(const Settings& settings);

private:
    Expression DrawExcluded() override;
    Expression GenerateNewOption(int result) const override;
    Expression GenerateCorrectOption(const Expression& excluded) const override;
    std::vector<Expression> GenerateOptions(int result) const override;

    Settings settings;
    std::vector<Expression> availableOptions;
};

} // namespace Ondrel::KeltorMath::Problems

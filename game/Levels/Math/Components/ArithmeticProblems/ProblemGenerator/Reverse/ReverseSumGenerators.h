#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ProblemGeneratorReverse.h"

namespace Ondrel::KeltorMath::Problems {

/// Which of these sums has the value? One wrong sum is anywhere, and two are close.
class ProblemGeneratorReverseAddition final : public ProblemGeneratorReverse {
public:
    struct Settings {
        /// The largest addend.
        int optionUpperLimit;
        /// Every sum is below it.
        int resultUpperLimit;
        ArithmeticProblemType problemType;
        /// Without it, the ones of two addends make ten at most.
        bool isCrossingTen = true;
        /// The answer may not be the excluded sum the other way round.
        bool nonCommutative = false;
    };

    explicit ProblemGeneratorReverseAddition(const Settings& settings);

private:
    static constexpr int LowerLimit = 7;

    Expression DrawExcluded() override;
    Expression GenerateNewOption(int result) const override;
    Expression GenerateCorrectOption(const Expression& excluded) const override;
    std::vector<Expression> GenerateOptions(int result) const override;

    Settings settings;
};

/// Which of these differences has the value? One wrong difference is anywhere, and two are close.
class ProblemGeneratorReverseSubtraction final : public ProblemGeneratorReverse {
public:
    struct Settings {
        /// The largest minuend.
        int optionUpperLimit;
        ArithmeticProblemType problemType;
        /// Without it, nothing is borrowed from the tens.
        bool isCrossingTen = true;
    };

    explicit ProblemGeneratorReverseSubtraction(const Settings& settings);

private:
    static constexpr int LowerLimit = 2;

    Expression DrawExcluded() override;
    Expression GenerateNewOption(int result) const override;
    std::vector<Expression> GenerateOptions(int result) const override;

    bool CanBeResult(int value) const;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

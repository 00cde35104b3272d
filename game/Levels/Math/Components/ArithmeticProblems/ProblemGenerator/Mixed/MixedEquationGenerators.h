#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/BasicOperations.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Reverse/ProblemGeneratorReverse.h"

namespace Ondrel::KeltorMath::Problems {

/// Equations over + and -: "9 + 5 - ? = 11", "? + 5 = 12 - 3", or with one number missing twice, "15 - ? = 9 + ?".
class ProblemGeneratorMixedMissingOperand final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::MissingOperand};

    struct Settings {
        /// The largest operand.
        int optionUpperLimit;
        /// Where there are two sides, their value is below it.
        int problemUpperLimit;
        int numberOfMissingOperands;
        ArithmeticProblemType problemType = ArithmeticProblemType::MissingOperand;
        /// With one missing operand: both operations are on the left.
        bool isOneSide = false;
    };

    explicit ProblemGeneratorMixedMissingOperand(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem Generate1MissingOperandProblem1Side() const;
    ComplexArithmeticProblem Generate1MissingOperandProblem2Sides() const;
    ComplexArithmeticProblem Generate2MissingOperandsProblem() const;

    Settings settings;
};

/// "12 ? 3 = 4", answered with one of the four symbols.
class ProblemGeneratorMixedMissingOperator final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        /// The limit for × and ÷.
        int optionUpperLimit;
        /// The limit for + and -.
        int resultUpperLimit;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
    };

    explicit ProblemGeneratorMixedMissingOperator(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    Settings settings;
};

/// "? = 12" or "5 + 7 = ?", answered with one of four sums and differences.
class ProblemGeneratorMixedReverseOptions final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Reverse, ArithmeticProblemType::SameResult};

    struct Settings {
        /// The largest operand.
        int optionUpperLimit;
        /// Every sum is below it.
        int problemUpperLimit;
        ArithmeticProblemType problemType;
        std::vector<ArithmeticOperation> allowedOperations{LowPriorityOperations.begin(), LowPriorityOperations.end()};
    };

    explicit ProblemGeneratorMixedReverseOptions(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ProblemGeneratorReverse::OptionsForResult GenerateOptionsFor(ArithmeticOperation operation, int result) const;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

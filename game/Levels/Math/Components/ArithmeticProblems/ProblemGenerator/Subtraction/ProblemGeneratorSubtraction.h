#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

namespace Ondrel::KeltorMath::Problems {

/// A number less one or two others, or the same with one operand missing.
class ProblemGeneratorSubtraction final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};

    struct Settings {
        /// The subtrahend is below it.
        int optionUpperLimit;
        /// The largest minuend.
        int resultUpperLimit;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        CrossingTenOption crossingTenOption = CrossingTenOption::MayCrossTen;
        int numberOfOperands = 2;
        /// These take the place of the limits for the minuend and the subtrahend.
        std::optional<OperandRange> firstOperandRange;
        std::optional<OperandRange> secondOperandRange;
    };

    explicit ProblemGeneratorSubtraction(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateMissingOperandProblem() const;
    ComplexArithmeticProblem GenerateThreeOperandsProblem() const;
    ComplexArithmeticProblem GenerateThreeOperandsMissingProblem() const;

    ArithmeticProblem DrawDifference() const;

    /// The larger less the smaller of two parts that add up to the subtrahend.
    ArithmeticProblem DrawSplit(int subtrahend) const;

    bool AllowsCrossing(bool isCrossing) const;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

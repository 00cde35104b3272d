#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/DifferentLimits.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

namespace Ondrel::KeltorMath::Problems {

/// Division without remainder by one divisor or by two in a row, or the same with one operand missing.
class ProblemGeneratorDivision final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};
    static constexpr int MaxNumberOfOperands = 3;

    struct Settings {
        /// The largest and the smallest divisor and quotient.
        int optionUpperLimit;
        int optionLowerLimit;
        int numberOfOperands = 2;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// Which of two operands is missing. Without it, chance decides for each problem.
        std::optional<SpecificOperandPosition> missingOperandPosition;
    };

    explicit ProblemGeneratorDivision(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateTwoOperandsProblem() const;
    ComplexArithmeticProblem GenerateThreeOperandsProblem() const;

    ArithmeticProblem DrawDivision() const;

    /// A division, and a further one of its quotient.
    std::pair<ArithmeticProblem, ArithmeticProblem> DrawTwoDivisions() const;

    Settings settings;
};

/// The product of a large and a small number, divided by either.
class ProblemGeneratorDifferentLimitsDivision final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};

    using Settings = DifferentLimits;

    explicit ProblemGeneratorDifferentLimitsDivision(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

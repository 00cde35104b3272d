#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/DifferentLimits.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/OperandChain.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

namespace Ondrel::KeltorMath::Problems {

/// Products of two or more factors from one range, or the same with one factor missing.
class ProblemGeneratorMultiplication final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};

    struct Settings {
        /// The largest and the smallest factor.
        int optionUpperLimit;
        int optionLowerLimit;
        int numberOfOperands = 2;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// Of three factors, the first two that are drawn multiply to at most `optionUpperLimit`.
        bool restrictThreeOperands = true;
    };

    explicit ProblemGeneratorMultiplication(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    std::optional<OperandChain> TryDrawFactors() const;

    Settings settings;
};

/// The times table of one factor. Its same-result form teaches that the order of the factors does not matter.
class ProblemGeneratorSpecificOperandMultiplication final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default, ArithmeticProblemType::SameResult};

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// The largest other factor.
        int upperLimit;
        int specificOperand;
        /// The factors are shown in random order.
        bool swipeOperands = false;
    };

    explicit ProblemGeneratorSpecificOperandMultiplication(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateDefaultProblem() const;
    ComplexArithmeticProblem GenerateSameResultProblem() const;

    /// The right partner of the specific operand, then three wrong ones close to it.
    std::vector<int> DrawPartners() const;

    Settings settings;
};

/// A large factor times a small one.
class ProblemGeneratorDifferentLimitsMultiplication final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};

    using Settings = DifferentLimits;

    explicit ProblemGeneratorDifferentLimitsMultiplication(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/FractionProblems.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

// Problems that ask for the same number, written another way.
namespace Ondrel::KeltorMath::Problems {

/// Expanding a fraction: "2/3 = ?/12", answered with an integer.
class ProblemGeneratorFractionMultiplier final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::MissingOperand};

    struct Settings {
        /// The largest denominator and multiplier.
        int optionUpperLimit;
        FractionOperation fractionOperation = FractionOperation::Multiplication;
        /// The part that is missing.
        FractionPart fractionPart;
        ArithmeticProblemType problemType = ArithmeticProblemType::MissingOperand;
    };

    explicit ProblemGeneratorFractionMultiplier(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    /// The problem in which the product's first factor is a part of the fraction, if that can be a proper one.
    std::optional<std::string> TryDrawEquation(const ArithmeticProblem& product) const;

    Settings settings;
};

/// Reducing a fraction to its lowest terms.
class ProblemGeneratorFractionReduction final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        /// The largest numerator and denominator.
        int upperLimit;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        FractionOperation fractionOperation = FractionOperation::Reduction;
        bool canNominatorExceedDenominator = false;
        /// The denominator can be reduced within the times table.
        bool isTableRestricted = false;
    };

    explicit ProblemGeneratorFractionReduction(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateReductionProblem() const;
    std::optional<Fraction> TryDrawReducible() const;
    std::vector<Fraction> GenerateOptions(const Fraction& answer) const;

    Settings settings;
};

/// Turning an improper fraction into a mixed number (`GetWholePart`), or back (`RemoveWholePart`).
class ProblemGeneratorFractionWholes final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        /// The largest product of the denominator and the whole part.
        int upperLimit;
        /// The largest denominator and whole part.
        int denominatorUpperLimit;
        /// Exactly one of the two has two digits.
        bool differentLimits = false;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        FractionOperation fractionOperation;
    };

    explicit ProblemGeneratorFractionWholes(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateWholesProblem(bool isAnswerMixed) const;
    int DrawWholes(int denominator) const;
    std::vector<Fraction> GenerateOptionsForWholesProblem(const Fraction& answer) const;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

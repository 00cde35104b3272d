#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

namespace Ondrel::KeltorMath::Problems {

/// A two-digit number less its ones, or less its tens.
class ProblemGeneratorDigitSubtraction final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};
    static constexpr int ProblemUpperLimit = 100;

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        DigitPlaceValue digitPlaceToSubtract;
    };

    explicit ProblemGeneratorDigitSubtraction(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    int PartToSubtract(int minuend) const;

    Settings settings;
};

/// A number from 11 to 19 less its ones, or less ten.
class ProblemGeneratorSubtractionOneN final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};
    static constexpr int ResultUpperLimit = 20;

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
    };

    explicit ProblemGeneratorSubtractionOneN(const Settings& settings);

private:
    enum class OneNProblemType { SubtractN, Subtract10 };

    ComplexArithmeticProblem GenerateProblem() override;
};

/// Differences in which one operand, or both, are whole tens.
class ProblemGeneratorTenfoldSubtraction final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};
    static constexpr int NumberOfTenfoldOperandsMin = 1;
    static constexpr int NumberOfTenfoldOperandsMax = 2;
    static constexpr int ResultUpperLimit = 100;

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        int numberOfTenfoldOperands;
        /// With one whole ten, the operand that has a range is the other one. With two, the ranges count tens.
        std::optional<OperandRange> firstOperandRange;
        std::optional<OperandRange> secondOperandRange;
    };

    explicit ProblemGeneratorTenfoldSubtraction(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateWithOneTenfold() const;
    ComplexArithmeticProblem GenerateWithTwoTenfolds() const;
    int DrawMinuend() const;
    int DrawSubtrahend(int minuend) const;

    Settings settings;
};

/// A large number less a small one.
class ProblemGeneratorDifferentLimitsSubtraction final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        int firstOperandUpperLimit;
        /// The subtrahend is below it, and the minuend is not.
        int secondOperandUpperLimit;
    };

    explicit ProblemGeneratorDifferentLimitsSubtraction(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

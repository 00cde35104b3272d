#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/Powers.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

namespace Ondrel::KeltorMath::Problems {

/// Asks for a power's value (`Default`), for the number under a root (`DefaultRoot`), or for a product written as a
/// power (`TransformIntoExponentiation`).
class ProblemGeneratorExponentiation final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        int lowerLimitBase;
        int upperLimitBase;
        int lowerLimitPower;
        int upperLimitPower;
        ExponentiationProblemType exponentiationProblemType = ExponentiationProblemType::Default;
        /// Every exponent is `upperLimitPower`.
        bool onePowerOnly = false;
        PowerTable specificPowers;
        /// Every factor of a product is the base itself, never its square.
        bool oneBase = false;
    };

    explicit ProblemGeneratorExponentiation(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateDefaultProblem() const;
    ComplexArithmeticProblem GenerateTransformIntoExponentiationOneOperandProblem() const;
    ComplexArithmeticProblem GenerateTransformIntoExponentiationMultipleOperandsProblem() const;
    ComplexArithmeticProblem AskForPower(const std::vector<int>& factors, const ArithmeticProblem& power) const;
    std::vector<int> DissolvePower(int baseNumber, int powerNumber) const;

    PowerDomain powers;
    ExponentiationProblemType exponentiationProblemType;
    bool oneBase;
};

/// Asks for a root (`Default`), or for the base of a power (`MissingOperand`).
class ProblemGeneratorRoot final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        int lowerLimitBase;
        int upperLimitBase;
        /// The largest degree.
        int upperLimitRoot;
        /// Every degree is `upperLimitRoot`.
        bool onePowerOnly = false;
        PowerTable specificPowers;
    };

    explicit ProblemGeneratorRoot(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    PowerDomain powers;
};

} // namespace Ondrel::KeltorMath::Problems

#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/Powers.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

namespace Ondrel::KeltorMath::Problems {

/// Powers and roots together with the four basic operations.
class ProblemGeneratorExponentiationMixed final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// The largest base, and the limit of a bracket that stands for one.
        int upperLimitBase;
        int lowerLimitPower;
        int upperLimitPower;
        /// The limit of every other number.
        int generalUpperLimit;
        /// For + and -: the power of a bracket (`Default`), its root (`DefaultRoot`), or two powers (`DoublePower`).
        ExponentiationProblemType exponentiationProblemType = ExponentiationProblemType::Default;
        /// One is drawn for each problem. × and ÷ give the square of a bracket, `Mixed` a root and a power.
        std::vector<ArithmeticOperation> arithmeticOperations;
    };

    explicit ProblemGeneratorExponentiationMixed(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateLowPriorityProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateDefaultProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateDefaultRootProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateDoublePowerProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateHighPriorityProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateMixedProblem() const;
    ComplexArithmeticProblem AskForPowerOf(const ArithmeticProblem& bracket, int exponent) const;

    Settings settings;
    PowerDomain powers;
    PowerDomain roots;
};

} // namespace Ondrel::KeltorMath::Problems

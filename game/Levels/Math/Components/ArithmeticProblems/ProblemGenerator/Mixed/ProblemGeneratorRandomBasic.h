#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Mixed/BasicOperations.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

namespace Ondrel::KeltorMath::Problems {

/// Two-operand problems, each of an operation chosen at random.
class ProblemGeneratorRandomBasic final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};

    struct Settings {
        /// The bounds of the operands and of the result for + and -.
        int lowPriorityOptionUpperLimit;
        int lowPriorityProblemUpperLimit;
        /// The largest factor, divisor and quotient.
        int highPriorityOptionUpperLimit;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        std::vector<ArithmeticOperation> allowedOperations{AllOperations.begin(), AllOperations.end()};
    };

    explicit ProblemGeneratorRandomBasic(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

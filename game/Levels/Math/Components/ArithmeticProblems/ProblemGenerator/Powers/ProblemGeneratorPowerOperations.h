#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Powers/Powers.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

namespace Ondrel::KeltorMath::Problems {

/// The rules of powers, answered with a power or a root. Each comes down to a basic problem over the exponents or
/// over the bases.
class ProblemGeneratorPowerOperations final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// The limit of a problem over the bases; a shared base is below it.
        int upperLimitBase;
        /// The smallest exponent of `SamePowerWithNumber`.
        int lowerLimitPower;
        /// The limit of a problem over the exponents; a shared exponent is below it.
        int upperLimitPower;
        /// The largest outer exponent or degree of `PowerOfSameBase`.
        int upperLimitForAdditionalOperation;
        ExponentiationProblemType exponentiationProblemType;
        /// Without it, the ones of two exponents that are added make ten at most.
        bool isCrossingTen = true;
        /// × or ÷, which `PowerOfSameBase` needs.
        std::optional<ArithmeticOperation> specificOperation;
    };

    explicit ProblemGeneratorPowerOperations(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateSameBaseProblem() const;
    ComplexArithmeticProblem GenerateSamePowerProblem() const;
    ComplexArithmeticProblem GeneratePowerOfPowerProblem() const;
    ComplexArithmeticProblem GenerateRootOfPowerProblem(int base) const;
    ComplexArithmeticProblem GenerateSameRootProblem() const;
    ComplexArithmeticProblem GeneratePowerOfSameBaseProblem() const;
    ComplexArithmeticProblem GenerateSamePowerWithNumberProblem() const;

    int DrawBase() const;

    /// The sum of exponents that multiplying powers comes down to, or the difference for dividing them.
    ArithmeticProblem DrawExponents(ArithmeticOperation operation) const;

    /// The outer exponent, or a degree that divides the inner exponent if a few tries find one.
    std::optional<int> TryDrawOuterExponent(ArithmeticOperation operation, int innerExponent) const;

    ArithmeticOperation SpecificOperation() const;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

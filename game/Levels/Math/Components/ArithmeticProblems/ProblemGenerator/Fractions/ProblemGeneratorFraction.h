#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Fractions/FractionProblems.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

namespace Ondrel::KeltorMath::Problems {

/// Arithmetic with fractions. Answers are not reduced, unless three different denominators meet.
class ProblemGeneratorFraction final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};
    static constexpr int DefaultOptionShift = 3;
    static constexpr std::size_t MaxOptions = OptionsCount;

    struct Settings {
        /// The bound of numerators and whole parts, and of the shared denominator of mixed numbers or three fractions.
        int optionUpperLimit;
        int denominatorUpperlimit;
        int denominatorLowerLimit;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// One is drawn for each problem. Three fractions need exactly two, and use both.
        std::vector<ArithmeticOperation> arithmeticOperations;
        FractionOperation fractionOperation = FractionOperation::Default;
        int numberOfOperands = 2;
        /// In a product or a quotient, one operand is a mixed number.
        bool oneOperandWithWholePart = false;
        /// Two operands with different denominators are both below 1.
        bool forbidImproperFractions = false;
    };

    explicit ProblemGeneratorFraction(const Settings& settings);

private:
    /// How the wrong options look.
    enum class OptionStyle { Plain, ShownWithWholes, DrawnWithWholes };

    ComplexArithmeticProblem GenerateProblem() override;

    // With one denominator, or none in common.
    ComplexArithmeticProblem GenerateDefaultProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateThreeFractionsDefaultProblem() const;
    ComplexArithmeticProblem GenerateDefaultWithWholesProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateDefaultWithIntegerProblem(ArithmeticOperation operation) const;
    std::pair<Fraction, Fraction> DrawTerms(ArithmeticOperation operation) const;
    std::pair<Fraction, Fraction> DrawFactors(ArithmeticOperation operation) const;
    Fraction DrawIrreducible(bool hasWholePart) const;

    // Over the least common denominator.
    ComplexArithmeticProblem GenerateDifferentDenominatorsProblem(ArithmeticOperation operation) const;
    ComplexArithmeticProblem GenerateThreeFractionsDifferentDenominatorsProblem() const;
    ComplexArithmeticProblem GenerateDifferentDenominatorsWithWholesProblem(ArithmeticOperation operation) const;
    bool AcceptsParts(const Fraction& left, const Fraction& right, ArithmeticOperation operation) const;

    int DrawDenominator() const;
    std::pair<ArithmeticOperation, ArithmeticOperation> DrawBothOperations() const;

    ComplexArithmeticProblem Ask(const Fraction& left, const Fraction& right, ArithmeticOperation operation,
                                 OptionStyle style) const;

    /// The answer, perhaps its reciprocal, and random fractions of its size.
    std::vector<Fraction> GenerateOptions(const Fraction& answer, OptionStyle style) const;
    Fraction DrawOption(const Fraction& answer, OptionStyle style) const;
    int DrawWholesCloseTo(int wholes) const;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

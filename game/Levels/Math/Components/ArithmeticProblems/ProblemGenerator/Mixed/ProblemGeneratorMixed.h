#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

namespace Ondrel::KeltorMath::Problems {

/// Expressions with two or three operations: a + b - c, (a + b) × c, a × b - (c + d).
class ProblemGeneratorMixed final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};
    static constexpr int MinNumberOfActions = 2;
    static constexpr int MaxNumberOfActions = 3;

    struct Settings {
        /// The limit of both steps of a × b ÷ c and a ÷ b × c.
        int problemUpperLimit;
        /// The bound of the × and ÷ parts, and of what they are applied to.
        int optionUpperLimit;
        /// The limit of the + and - parts.
        int lowPriorityProblemUpperLimit;
        /// The largest operand of a + b - c. When it is 10, a product is joined to a one-digit number.
        int lowPriorityOptionUpperLimit;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// With two actions: both of this operation's priority, or with `Mixed` one of each.
        ArithmeticOperation baseOperation;
        int numberOfActions;
        /// With mixed priorities: whether the + or - comes first, and which of × and ÷ is used. Unset, chance decides.
        std::optional<bool> hasParentheses;
        std::optional<ArithmeticOperation> requiredOperation;
        /// With one priority: no operand and no step's result is 1.
        bool excludeOne = false;
        /// With one priority: `MayCrossTen` lets only one step cross ten; the other values ask for nothing.
        CrossingTenOption crossingTenOption = CrossingTenOption::MayCrossTen;
    };

    explicit ProblemGeneratorMixed(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    ComplexArithmeticProblem GenerateProblem3Actions() const;
    std::pair<ArithmeticProblem, ArithmeticProblem> DrawFactors() const;
    std::pair<ArithmeticProblem, ArithmeticProblem> DrawTerms(ArithmeticOperation middle) const;

    ComplexArithmeticProblem GenerateProblem2Actions() const;
    ComplexArithmeticProblem GenerateSameActionLevelProblem() const;
    bool AcceptsSteps(const ArithmeticProblem& first, const ArithmeticProblem& second) const;

    ComplexArithmeticProblem GenerateMixedActionLevelProblem() const;
    ComplexArithmeticProblem JoinToOperand(ArithmeticProblem inner, ArithmeticOperation outer, bool isBracketed) const;
    ArithmeticProblem DrawOuterStep(ArithmeticOperation outer, SpecificOperand inner) const;

    int LimitFor(ArithmeticOperation operation) const;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/OperandChain.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <optional>

namespace Ondrel::KeltorMath::Problems {

/// Sums of two or three addends, or the same with one addend missing.
class ProblemGeneratorAddition final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default,
                                                    ArithmeticProblemType::MissingOperand};

    struct Settings {
        /// The largest addend that is drawn freely.
        int optionUpperLimit;
        /// The largest sum.
        int resultUpperLimit;
        int numberOfOperands = 2;
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        CrossingTenOption crossingTenOption = CrossingTenOption::MayCrossTen;
        /// An addend from this range never becomes the missing one.
        std::optional<OperandRange> firstOperandRange;
        std::optional<OperandRange> secondOperandRange;
        /// The last addend makes the sum up to `resultUpperLimit`.
        bool sumEqualsUpperLimit = false;
    };

    explicit ProblemGeneratorAddition(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    OperandChain DrawAddends() const;
    void AddFreeAddends(OperandChain& sum) const;
    bool FollowsCrossingRule(const std::vector<ArithmeticOperand>& addends) const;

    Settings settings;
};

/// A two-digit number plus what completes it to the next ten. One wrong option is a whole ten beside the answer.
class ProblemGeneratorCrossingTenAddition final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};
    static constexpr int ProblemUpperLimit = 100;

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
    };

    explicit ProblemGeneratorCrossingTenAddition(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
};

/// Sums in which one addend, or both, are whole tens.
class ProblemGeneratorTenfoldAddition final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};
    static constexpr int NumberOfTenfoldOperandsMin = 1;
    static constexpr int NumberOfTenfoldOperandsMax = 2;
    static constexpr int ResultUpperLimit = 100;

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        int numberOfTenfoldOperands;
        /// The addend that is not a whole ten; when both are, the first one's number of tens.
        OperandRange persistentOperandRange;
    };

    explicit ProblemGeneratorTenfoldAddition(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;
    ComplexArithmeticProblem GenerateWithOneTenfold() const;
    ComplexArithmeticProblem GenerateWithTwoTenfolds() const;

    Settings settings;
};

/// A large addend plus a small one.
class ProblemGeneratorDifferentLimitsAddition final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    struct Settings {
        ArithmeticProblemType problemType = ArithmeticProblemType::Default;
        /// The largest sum.
        int firstOperandUpperLimit;
        /// The small addend is below it, and the large one is not.
        int secondOperandUpperLimit;
    };

    explicit ProblemGeneratorDifferentLimitsAddition(const Settings& settings);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    Settings settings;
};

} // namespace Ondrel::KeltorMath::Problems

#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"

#include <vector>

namespace Ondrel::KeltorMath::Problems {

class IChoiceOptionsGenerator {
public:
    virtual ~IChoiceOptionsGenerator() = default;

    /// Four different numbers in random order: the problem's answer and three plausible wrong ones.
    virtual std::vector<int> Generate(const ArithmeticProblem& problem) const = 0;
};

/// Offers the answer, a slip that is typical of the operation, a near miss, and the answer with its digits swapped.
class TypicalSlipsGenerator : public IChoiceOptionsGenerator {
public:
    std::vector<int> Generate(const ArithmeticProblem& problem) const override;

protected:
    /// A value from 1 up to `RandomValueLimit` that is not among the options.
    int RandomValue(const ArithmeticProblem& problem, const std::vector<int>& options) const;

private:
    virtual std::vector<int> Slips(const ArithmeticProblem& problem) const = 0;
    virtual bool IsPlausible(const ArithmeticProblem& problem, int value) const = 0;
    virtual int RandomValueLimit(const ArithmeticProblem& problem) const { return problem.optionUpperLimit; }

    int GenerateOption1(const ArithmeticProblem& problem) const { return problem.CorrectAnswer(); }
    int GenerateOption2(const ArithmeticProblem& problem, const std::vector<int>& options) const;
    int GenerateOption3(const ArithmeticProblem& problem, const std::vector<int>& options) const;
    int GenerateOption4(const ArithmeticProblem& problem, const std::vector<int>& options) const;
};

/// For products: the slip is a neighbour in the times table.
class ChoiceOptionsGenerator final : public TypicalSlipsGenerator {
    std::vector<int> Slips(const ArithmeticProblem& problem) const override;
    bool IsPlausible(const ArithmeticProblem&, int) const override { return true; }
    int RandomValueLimit(const ArithmeticProblem&) const override;
};

/// For sums and differences: the slip adds or drops tens or units. Up to ten, any three other numbers will do.
class ChoiceOptionsAdditionGenerator final : public TypicalSlipsGenerator {
public:
    std::vector<int> Generate(const ArithmeticProblem& problem) const override;

private:
    std::vector<int> Slips(const ArithmeticProblem& problem) const override;
    bool IsPlausible(const ArithmeticProblem& problem, int value) const override;
};

/// For quotients: the slip is off by one or two.
class ChoiceOptionDivisionGenerator final : public TypicalSlipsGenerator {
    std::vector<int> Slips(const ArithmeticProblem& problem) const override;
    bool IsPlausible(const ArithmeticProblem&, int value) const override { return value >= 0; }
};

/// For products with a zero: 1 and the other factor are what a child is tempted by.
class ChoiceOptionsWithZeroMultiplierGenerator final : public IChoiceOptionsGenerator {
public:
    std::vector<int> Generate(const ArithmeticProblem& problem) const override;
};

} // namespace Ondrel::KeltorMath::Problems

/*
 * Chooses a generator for a problem and makes the answer options that it offers. The common path
 * collects the options one after another, passing those found so far to the next step so that it
 * can avoid repeats, and shuffles at the end. Subclasses supply the typical slips, the test of
 * plausibility and the limit for random values. Small sums and products with zero have too little
 * room for that path and fill their lists with distinct random values instead.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ChoiceOptionsGenerators.h"

#include "Infrastructure/Runtime/Extensions/Lists/ListExtensions.h"
#include "core/System/Extensions/IntegerExtensions.h"
#include "core/System/Extensions/RandomExtensions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"

#include <array>
#include <span>

namespace Ondrel::KeltorMath::Problems {
namespace {

using Core::RandomExtensions::RangeWithExceptions;

std::vector<int> Shuffled(std::vector<int> options) {
    Vastrum::Infrastructure::Extensions::ListExtensions::Shuffle(options);
    return options;
}

// The answer goes in first, so later checks for duplicates also keep it from appearing as a wrong
// option.
std::vector<int> StartOptions(int answer) {
    std::vector<int> options;
    options.reserve(OptionsCount);
    options.push_back(answer);
    return options;
}

std::vector<int> Around(int answer, std::span<const int> offsets) {
    std::vector<int> values(offsets.size());
    std::ranges::transform(offsets, values.begin(), [answer](int offset) { return answer + offset; });
    return values;
}

int RandomIntegerFrom1To5Inclusivly() {
    return Core::Random::Randomizer::Current().Range(1, 6);
}

} // namespace

const IChoiceOptionsGenerator& ArithmeticProblem::GetOptionsGeneratorFor() const {
    // The generators are static, so the returned reference stays valid after the call and problems
    // share them.
    static const ChoiceOptionsAdditionGenerator additionChoiceOptionGenerator;
    static const ChoiceOptionDivisionGenerator divisionChoiceOptionGenerator;
    static const ChoiceOptionsGenerator defaultChoiceOptionGenerator;
    static const ChoiceOptionsWithZeroMultiplierGenerator zeroMultipliersChoiceOptionGenerator;

    if (operation == ArithmeticOperation::Addition || operation == ArithmeticOperation::Subtraction)
        return additionChoiceOptionGenerator;
    if (operation == ArithmeticOperation::Division)
        return divisionChoiceOptionGenerator;
    // This test must follow the ones above: 0 + 5 and 0 ÷ 5 contain a zero too, but belong to the
    // addition and division generators.
    if (operand1 == 0 || operand2 == 0)
        return zeroMultipliersChoiceOptionGenerator;
    return defaultChoiceOptionGenerator;
}

std::vector<int> TypicalSlipsGenerator::Generate(const ArithmeticProblem& problem) const {
    std::vector<int> options = StartOptions(GenerateOption1(problem));
    // Each call finishes before its value is appended, so it sees just the earlier options.
    options.push_back(GenerateOption2(problem, options));
    options.push_back(GenerateOption3(problem, options));
    options.push_back(GenerateOption4(problem, options));
    return Shuffled(std::move(options));
}

int TypicalSlipsGenerator::RandomValue(const ArithmeticProblem& problem, const std::vector<int>& options) const {
    // The options so far are the excluded values, which keeps the random one distinct.
    return RangeWithExceptions(1, RandomValueLimit(problem), options);
}

int TypicalSlipsGenerator::GenerateOption2(const ArithmeticProblem& problem, const std::vector<int>& options) const {
    std::vector<int> slips = Slips(problem);
    // A rejected slip has already been removed from the local list, so the same entry is not tried
    // twice.
    return DrawUntil([&] { return TakeAndRemoveRandomItem(slips); },
                     [&](int value) { return IsPlausible(problem, value) && !Contains(options, value); });
}

int TypicalSlipsGenerator::GenerateOption3(const ArithmeticProblem& problem, const std::vector<int>& options) const {
    const auto drawNearMiss = [answer = problem.CorrectAnswer()] {
        // The sign is drawn in a statement of its own, before the distance, which fixes the order
        // of the two draws.
        const int sign = Core::RandomExtensions::RandomMinusFactor();
        return answer - sign * RandomIntegerFrom1To5Inclusivly();
    };
    // The test for a negative value matters for small answers: 2 less 5 would offer -3.
    return DrawUntil(drawNearMiss,
                     [&](int value) { return value >= 0 && IsPlausible(problem, value) && !Contains(options, value); });
}

int TypicalSlipsGenerator::GenerateOption4(const ArithmeticProblem& problem, const std::vector<int>& options) const {
    using namespace Core::IntegerExtensions;
    const int answer = problem.CorrectAnswer();
    // An answer of 42 offers 24. Equal digits are left out because 44 swapped is the answer again;
    // if the swapped number is already an option, a random value takes its place.
    if (IsTwoDigitsNumber(answer) && IsAllDigitsAreUnique(answer))
        if (const int swapped = SwapFirstWithLastDigits(answer); !Contains(options, swapped))
            return swapped;
    return RandomValue(problem, options);
}

std::vector<int> ChoiceOptionsGenerator::Slips(const ArithmeticProblem& problem) const {
    const int a = problem.operand1;
    const int b = problem.operand2;
    // These are the neighbours in the multiplication table, one factor being off by one: 6 × 7
    // gives 49, 35, 36 and 48.
    return {b * (a + 1), b * (a - 1), a * (b - 1), a * (b + 1)};
}

int ChoiceOptionsGenerator::RandomValueLimit(const ArithmeticProblem&) const {
    constexpr int LargestTableProduct = 100;
    return LargestTableProduct + 1;
}

std::vector<int> ChoiceOptionsAdditionGenerator::Generate(const ArithmeticProblem& problem) const {
    // Up to a limit of 10, most of the offsets in `Slips` would leave the range, so the wrong
    // options are plain random values.
    if (problem.optionUpperLimit > 10)
        return TypicalSlipsGenerator::Generate(problem);
    std::vector<int> options = StartOptions(problem.CorrectAnswer());
    // The lambda holds the list by reference, so every draw excludes what was added before it.
    FillDistinct(options, OptionsCount, [&] { return RandomValue(problem, options); });
    return Shuffled(std::move(options));
}

std::vector<int> ChoiceOptionsAdditionGenerator::Slips(const ArithmeticProblem& problem) const {
    constexpr std::array OptionGenerators{+10, -10, +20, -20, +15, -15, +1, -1};
    constexpr std::array OptionGenerators1000{+10, -10, +20, -20, +45, -50, +60, -70};
    // The wider offsets apply to a limit of exactly 1000: an answer of 340 then gives 385 and 290
    // among others. Both arrays need the same length, because the conditional requires one type.
    return Around(problem.CorrectAnswer(), problem.optionUpperLimit == 1000 ? OptionGenerators1000 : OptionGenerators);
}

bool ChoiceOptionsAdditionGenerator::IsPlausible(const ArithmeticProblem& problem, int value) const {
    // The limit itself is refused: with 20, the value 19 passes and 20 does not.
    return value >= 0 && value < problem.optionUpperLimit;
}

std::vector<int> ChoiceOptionDivisionGenerator::Slips(const ArithmeticProblem& problem) const {
    constexpr std::array OptionGenerators{+1, -1, +2, -2};
    // An answer of 4 gives 5, 3, 6 and 2. An answer of 1 also gives 0 and -1, so unsuitable values
    // are left for `GenerateOption2` to reject.
    return Around(problem.CorrectAnswer(), OptionGenerators);
}

std::vector<int> ChoiceOptionsWithZeroMultiplierGenerator::Generate(const ArithmeticProblem& problem) const {
    constexpr OperandRange Fillers{2, 24};
    std::vector<int> options = StartOptions(problem.CorrectAnswer());
    AddDistinct(options, 1);
    // 0 × 7 offers 7, the slip of taking the other factor for the answer; 5 × 0 draws a filler
    // instead. With 0 × 1 the 1 is already there, so nothing is added.
    AddDistinct(options, problem.operand2 != 0 ? problem.operand2 : Draw(Fillers));
    // Tops up whatever is missing: one filler for 0 × 7, two for 0 × 1. The end is raised by one
    // so that 24 can be drawn as well.
    FillDistinct(options, OptionsCount, [&] { return RangeWithExceptions(Fillers.low, Fillers.high + 1, options); });
    return Shuffled(std::move(options));
}

} // namespace Ondrel::KeltorMath::Problems

/*
 * Draws sums for four kinds of addition exercise and turns them into problems with options. Limits
 * are kept in two ways: some draws are narrowed so that the sum must fit, others are repeated
 * until a check accepts them. The general generator collects its addends in an OperandChain, while
 * the others work on a single two-operand problem. Where options are prepared separately, they
 * must still contain the answer of the sum that is shown.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Addition/AdditionGenerators.h"

#include "Infrastructure/Runtime/Extensions/Lists/ListExtensions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;
using enum ArithmeticOperation;

namespace {

// Adds up the ones digits alone, so the tens have no influence: 17 + 25 gives 7 + 5 = 12 and
// crosses, 12 + 25 gives 7 and does not.
bool OnesCrossTen(std::span<const ArithmeticOperand> addends) {
    int ones = 0;
    for (const ArithmeticOperand& addend : addends)
        ones += OnesDigit(addend.operandValue);
    return ones >= 10;
}

} // namespace

ProblemGeneratorAddition::ProblemGeneratorAddition(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorAddition::GenerateProblem() {
    const auto isAccepted = [this](const OperandChain& sum) {
        return sum.Value() <= settings.resultUpperLimit && FollowsCrossingRule(sum.operands);
    };
    OperandChain sum = DrawUntil([this] { return DrawAddends(); }, isAccepted);
    // Three addends that must cross ten keep the order in which they were drawn, so one from the
    // first range stays in front. Other sums are shuffled, but only after they have been accepted.
    if (sum.operands.size() != 3 || settings.crossingTenOption != CrossingTenOption::MustCrossTen)
        Vastrum::Infrastructure::Extensions::ListExtensions::Shuffle(sum.operands);

    // Here the answer is an addend, so the limit for addends applies to it and not the limit for
    // sums.
    if (problemType == ArithmeticProblemType::MissingOperand)
        return sum.AskForOperand(settings.optionUpperLimit);
    return sum.AskForResult(settings.resultUpperLimit);
}

OperandChain ProblemGeneratorAddition::DrawAddends() const {
    OperandChain sum{Addition};
    sum.operands.reserve(settings.numberOfOperands);
    if (settings.firstOperandRange)
        sum.operands.emplace_back(Draw(*settings.firstOperandRange), /*preserveOperand=*/true);
    if (settings.secondOperandRange)
        sum.operands.emplace_back(Draw(*settings.secondOperandRange));
    AddFreeAddends(sum);
    return sum;
}

// Fills the chain up to the number of operands, counting those already drawn from the ranges. With
// sumEqualsUpperLimit the last addend is computed: for a limit of 20, the addends 8 and 5 leave 7.
void ProblemGeneratorAddition::AddFreeAddends(OperandChain& sum) const {
    for (auto left = settings.numberOfOperands - std::ssize(sum.operands); left > 0; --left) {
        const bool makesUpSum = left == 1 && settings.sumEqualsUpperLimit;
        sum.operands.emplace_back(makesUpSum ? settings.resultUpperLimit - sum.Value()
                                             : Draw(1, settings.optionUpperLimit));
        // A chain that has passed the limit may stay short of addends. That does no harm, since
        // GenerateProblem rejects it by its value and draws a new one.
        if (sum.Value() > settings.resultUpperLimit)
            return;
    }
}

bool ProblemGeneratorAddition::FollowsCrossingRule(const std::vector<ArithmeticOperand>& addends) const {
    if (settings.crossingTenOption != CrossingTenOption::MayCrossTen)
        return OnesCrossTen(addends) == (settings.crossingTenOption == CrossingTenOption::MustCrossTen);
    // Three addends may cross ten in one neighbouring pair but not in both: 8 + 5 + 2 passes with
    // 13 and 7, while 8 + 5 + 7 fails with 13 and 12. The size is tested first because first(2)
    // and last(2) need at least two elements.
    const std::span all(addends);
    const bool crossesTwice = all.size() == 3 && OnesCrossTen(all.first(2)) && OnesCrossTen(all.last(2));
    return !crossesTwice;
}

ProblemGeneratorCrossingTenAddition::ProblemGeneratorCrossingTenAddition(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes) {}

// The second addend is what the ones lack to ten, so the answer is a whole ten from 20 to 100: 4
// tens and 7 ones give 47 + 3 = 50. The wrong ten is then 60. An answer of 100 has no room above
// it and gets 80.
ComplexArithmeticProblem ProblemGeneratorCrossingTenAddition::GenerateProblem() {
    const int tens = Draw(1, 9);
    const int ones = Draw(1, 8);
    const ArithmeticProblem sum{10 * tens + ones, 10 - ones, Addition, ProblemUpperLimit};
    const int answer = sum.CorrectAnswer();
    const int wrongTen = answer < ProblemUpperLimit ? answer + 10 : answer - 20;

    std::vector<int> values = DrawOptionValues(sum);
    const auto isWrong = [answer](int value) { return value != answer; };
    // One wrong value makes way for the wrong ten, so the number of options stays the same. If the
    // wrong ten is already among them, it is the one removed, which avoids a duplicate. The answer
    // is never taken out.
    std::erase(values, Contains(values, wrongTen) ? wrongTen : TakeRandomItem(Where(values, isWrong)));
    values.push_back(wrongTen);
    return IntegerProblem(SpacedQuestion(ConvertProblemToLatex(sum)), answer, values);
}

ProblemGeneratorTenfoldAddition::ProblemGeneratorTenfoldAddition(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {
    if (settings.numberOfTenfoldOperands < NumberOfTenfoldOperandsMin ||
        settings.numberOfTenfoldOperands > NumberOfTenfoldOperandsMax)
        throw Engine::ArgumentOutOfRangeError("One or two addends can be whole tens.", "numberOfTenfoldOperands");
}

ComplexArithmeticProblem ProblemGeneratorTenfoldAddition::GenerateProblem() {
    return settings.numberOfTenfoldOperands == 2 ? GenerateWithTwoTenfolds() : GenerateWithOneTenfold();
}

// The addend that is no whole ten comes first, because it decides how many tens still fit: 37
// allows up to 6, as 97 fits and 107 does not. It has to be below 90, or not even one ten fits.
ComplexArithmeticProblem ProblemGeneratorTenfoldAddition::GenerateWithOneTenfold() const {
    const int other = DrawNotWholeTen(settings.persistentOperandRange);
    const int tenfold = 10 * DrawWhere(1, 9, [other](int tens) { return other + 10 * tens <= ResultUpperLimit; });
    const auto sum = ArithmeticProblem{other, tenfold, Addition, ResultUpperLimit}.WithRandomSwipedOperands();
    return IntegerProblem(SpacedQuestion(ConvertProblemToLatex(sum)), sum);
}

ComplexArithmeticProblem ProblemGeneratorTenfoldAddition::GenerateWithTwoTenfolds() const {
    const int first = Draw(settings.persistentOperandRange);
    // Keeping the tens to 10 together keeps the sum within 100: 3 tens leave 1 to 7 for the other
    // addend. The first number must therefore be at most 9.
    const int second = Draw(1, 10 - first);
    const std::vector<int> values = DrawTenfoldOptionValues({first, second, Addition, ResultUpperLimit / 10});
    const auto sum = ArithmeticProblem{10 * first, 10 * second, Addition, ResultUpperLimit}.WithRandomSwipedOperands();
    return IntegerProblem(SpacedQuestion(ConvertProblemToLatex(sum)), sum.CorrectAnswer(), values);
}

ProblemGeneratorDifferentLimitsAddition::ProblemGeneratorDifferentLimitsAddition(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorDifferentLimitsAddition::GenerateProblem() {
    const int limit = settings.firstOperandUpperLimit;
    // The two ranges alone do not keep the sum within the limit, so the pair is drawn again if
    // needed: with limits of 100 and 10, 95 + 8 is rejected and 95 + 4 accepted.
    const auto drawSum = [&] {
        const int large = Draw(settings.secondOperandUpperLimit, limit);
        return ArithmeticProblem{large, Draw(1, settings.secondOperandUpperLimit - 1), Addition, limit};
    };
    return AskForResult(DrawUntil(drawSum, [&](const ArithmeticProblem& sum) { return sum.CorrectAnswer() <= limit; }));
}

} // namespace Ondrel::KeltorMath::Problems

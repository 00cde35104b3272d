/*
 * Draws the minuend first and then picks a smaller subtrahend, either from the minuend's digits or
 * from a range that ends below it, so the difference stays above zero. Three of the generators
 * pass the finished pair to AskForResult. The whole-tens generator writes its own question,
 * because with two whole tens it draws in tens and scales afterwards.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/Subtraction/PlaceValueSubtractions.h"

#include "engine/Base/Names.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;

ProblemGeneratorDigitSubtraction::ProblemGeneratorDigitSubtraction(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorDigitSubtraction::GenerateProblem() {
    // A whole ten has no ones to take away, and less its tens it would leave 0. With 47 the
    // problem is 47 - 7 = 40 or 47 - 40 = 7.
    const int minuend = DrawNotWholeTen({11, 99});
    return AskForResult({minuend, PartToSubtract(minuend), ArithmeticOperation::Subtraction, ProblemUpperLimit});
}

int ProblemGeneratorDigitSubtraction::PartToSubtract(int minuend) const {
    switch (settings.digitPlaceToSubtract) {
    case DigitPlaceValue::Ones: return OnesDigit(minuend);
    case DigitPlaceValue::Tens: return minuend - OnesDigit(minuend);
    }
    // The constructor does not check the place, so a value other than Ones or Tens raises this
    // error only when a problem is generated.
    throw Engine::NotSupportedError(
        fmt::format("DigitPlaceValue: {} is not supported.", Engine::EnumName(settings.digitPlaceToSubtract)));
}

ProblemGeneratorSubtractionOneN::ProblemGeneratorSubtractionOneN(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes) {}

ComplexArithmeticProblem ProblemGeneratorSubtractionOneN::GenerateProblem() {
    using enum OneNProblemType;
    constexpr std::array OneNProblemTypes{SubtractN, Subtract10};
    // Starting at 11 keeps the ones digit above zero: 14 gives 14 - 4 = 10 or 14 - 10 = 4.
    const int minuend = Draw(11, 19);
    const int subtrahend = TakeRandomItem(OneNProblemTypes) == SubtractN ? OnesDigit(minuend) : 10;
    return AskForResult({minuend, subtrahend, ArithmeticOperation::Subtraction, ResultUpperLimit});
}

ProblemGeneratorTenfoldSubtraction::ProblemGeneratorTenfoldSubtraction(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {
    // GenerateProblem tests only for 2 and treats the rest as 1, so other counts have to be
    // stopped here.
    if (settings.numberOfTenfoldOperands < NumberOfTenfoldOperandsMin ||
        settings.numberOfTenfoldOperands > NumberOfTenfoldOperandsMax)
        throw Engine::ArgumentOutOfRangeError("One or two operands can be whole tens.", "numberOfTenfoldOperands");
}

ComplexArithmeticProblem ProblemGeneratorTenfoldSubtraction::GenerateProblem() {
    return settings.numberOfTenfoldOperands == 2 ? GenerateWithTwoTenfolds() : GenerateWithOneTenfold();
}

ComplexArithmeticProblem ProblemGeneratorTenfoldSubtraction::GenerateWithOneTenfold() const {
    const int minuend = DrawMinuend();
    const int subtrahend = DrawSubtrahend(minuend);
    const ArithmeticProblem difference{minuend, subtrahend, ArithmeticOperation::Subtraction, ResultUpperLimit};
    return IntegerProblem(SpacedQuestion(ConvertProblemToLatex(difference)), difference);
}

ComplexArithmeticProblem ProblemGeneratorTenfoldSubtraction::GenerateWithTwoTenfolds() const {
    // Both draws count tens. The default minuend starts at 2 so that a subtrahend from 1 to first
    // - 1 exists.
    const int first = Draw(settings.firstOperandRange.value_or(OperandRange{2, 10}));
    const int second = Draw(settings.secondOperandRange ? settings.secondOperandRange->low : 1, first - 1);
    const ArithmeticProblem inUnits{first, second, ArithmeticOperation::Subtraction, ResultUpperLimit / 10};
    // Operands and answer are scaled only here: 7 and 3 become 70 - 30 with the answer 10 * 4 =
    // 40.
    return IntegerProblem(SpacedQuestion(ConvertProblemToLatex(10 * first, 10 * second, inUnits.operation)),
                          10 * inUnits.CorrectAnswer(), DrawTenfoldOptionValues(inUnits));
}

int ProblemGeneratorTenfoldSubtraction::DrawMinuend() const {
    if (settings.firstOperandRange)
        return DrawNotWholeTen(*settings.firstOperandRange);
    // Rounding up keeps the minuend from falling below the subtrahend's lower limit: a limit of 12
    // gives (12 + 9) / 10 = 2, so the smallest minuend is 20.
    const int fewestTens = settings.secondOperandRange ? (settings.secondOperandRange->low + 9) / 10 : 1;
    return 10 * Draw(fewestTens, 10);
}

int ProblemGeneratorTenfoldSubtraction::DrawSubtrahend(int minuend) const {
    if (const auto range = settings.secondOperandRange)
        return DrawNotWholeTen({range->low, std::min(minuend - 1, range->high)});
    // Taking 1 off before dividing keeps a whole-ten minuend from being used up: 50 gives 49 / 10
    // = 4, so at most 40 is subtracted. The minuend must be at least 11 for one ten to fit below
    // it.
    return 10 * Draw(1, (minuend - 1) / 10);
}

ProblemGeneratorDifferentLimitsSubtraction::ProblemGeneratorDifferentLimitsSubtraction(const Settings& settings)
    : ProblemGenerator(settings.problemType, AllowedProblemTypes), settings(settings) {}

ComplexArithmeticProblem ProblemGeneratorDifferentLimitsSubtraction::GenerateProblem() {
    // The second limit separates the two ranges, so no redraw is needed: limits of 100 and 10 give
    // minuends from 10 to 100, subtrahends from 1 to 9 and differences from 1 to 99.
    const int minuend = Draw(settings.secondOperandUpperLimit, settings.firstOperandUpperLimit);
    const int subtrahend = Draw(1, settings.secondOperandUpperLimit - 1);
    return AskForResult({minuend, subtrahend, ArithmeticOperation::Subtraction, settings.firstOperandUpperLimit});
}

} // namespace Ondrel::KeltorMath::Problems

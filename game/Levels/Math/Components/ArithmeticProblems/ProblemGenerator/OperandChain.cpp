/*
 * Turns a chain of operands joined by one operation into a question for its result or for one of
 * its operands. Either way the chain is reduced to a single step of two numbers that yields the
 * answer, while the text shows all operands in their order.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/OperandChain.h"

#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Options/ProblemOptions.h"

namespace Ondrel::KeltorMath::Problems {

using namespace LatexSymbols;

ComplexArithmeticProblem OperandChain::AskForResult(int optionUpperLimit) const {
    // 2 × 3 × 4 becomes the step 6 × 4. An empty chain makes `at` throw.
    const int last = operands.at(operands.size() - 1).operandValue;
    const int others = ValueOf(std::span(operands).first(operands.size() - 1));
    const ArithmeticProblem lastStep{others, last, operation, optionUpperLimit};
    return IntegerProblem(SpacedQuestion(ToLatex()),
                          operands.size() == 2 ? lastStep.WithRandomSwipedOperands() : lastStep);
}

// Marks the chosen operand in the chain itself, so a chain can be asked this way only once. At
// least one operand must not be preserved.
ComplexArithmeticProblem OperandChain::AskForOperand(int optionUpperLimit) {
    std::vector<ArithmeticOperand*> candidates;
    for (ArithmeticOperand& operand : operands)
        if (!operand.preserveOperand)
            candidates.push_back(&operand);
    TakeRandomItem(candidates)->isMissingOperand = true;

    // The mark changes the text but not `Value()`. For 2 × ? × 4 = 24 the known part is 8, and 24
    // ÷ 8 gives the missing 3. In a product the known operands must not be 0, as they form the
    // divisor.
    const int known = ValueOf(Where(operands, std::not_fn(&ArithmeticOperand::isMissingOperand)));
    return IntegerProblem(Equation(ToLatex(), Value()), {Value(), known, Inverse(operation), optionUpperLimit});
}

int OperandChain::ValueOf(std::span<const ArithmeticOperand> some) const {
    // Starts from the number that changes nothing, 1 for × and 0 for +, which is also the value of
    // no operands.
    int value = operation == ArithmeticOperation::Multiplication ? 1 : 0;
    for (const ArithmeticOperand& operand : some)
        value = Apply(operation, value, operand.operandValue);
    return value;
}

std::string OperandChain::ToLatex() const {
    std::string text;
    for (const ArithmeticOperand& operand : operands) {
        const Piece shown = operand.isMissingOperand ? Piece(QuestionMark) : Piece(operand.operandValue);
        text = text.empty() ? std::string(shown.Text()) : ConvertProblemToLatex(text, shown, operation);
    }
    return text;
}

} // namespace Ondrel::KeltorMath::Problems

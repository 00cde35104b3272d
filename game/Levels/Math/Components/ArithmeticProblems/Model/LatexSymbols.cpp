/*
 * Builds the markup strings for expressions, powers, roots, fractions and whole equations. The
 * builders end in `Join`, which assembles the pieces in one string, and larger forms are made by
 * nesting smaller ones. `Equation` adds the opening, the font and the closing, so its arguments
 * must be bare expressions that have not been through `Formula` or `Equation` already.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"

#include <algorithm>

namespace Ondrel::KeltorMath::Problems::LatexSymbols {

const Engine::Regex& ReverseProblemRegex() {
    // The dot between the two spaces stands for exactly one character, so a longer operation
    // symbol would not match. The pattern is built on the first call and shared afterwards.
    static const Engine::Regex Pattern(R"(\?\\\:.\\\:\?)");
    return Pattern;
}

std::string Join(std::initializer_list<Piece> pieces) {
    // Measuring first lets the string be allocated at its final size; the second pass then copies
    // each piece behind the previous one.
    std::size_t length = 0;
    for (const Piece& piece : pieces)
        length += piece.Text().size();

    std::string text(length, '\0');
    auto end = text.begin();
    for (const Piece& piece : pieces)
        end = std::ranges::copy(piece.Text(), end).out;
    return text;
}

std::string& AddDefaultProblem(std::string& problemTextBuilder, const Piece& operand1, const Piece& operand2,
                               ArithmeticOperation operation) {
    // The new text is complete before it is appended, so the operands may even borrow from the
    // builder.
    return problemTextBuilder += ConvertProblemToLatex(operand1, operand2, operation);
}

std::string ConvertProblemToLatex(const Piece& operand1, const Piece& operand2, ArithmeticOperation operation,
                                  bool hasParentheses) {
    // Passing `Text()` rather than the piece itself makes the new piece borrow, which saves
    // copying a string that the operand owns.
    std::string text = Join({operand1.Text(), Space, StringSymbol(operation), Space, operand2.Text()});
    if (hasParentheses)
        return Parenthesized(text);
    return text;
}

std::string Parenthesized(const Piece& content) {
    return Join({LeftParenthesis, content.Text(), RightParenthesis});
}

std::string Power(const Piece& base, const Piece& exponent) {
    // The braces keep several digits together, so 12 to the power of 10 raises the whole 12 and
    // lifts both digits of the 10.
    return Join({"{", base.Text(), "}^{", exponent.Text(), "}"});
}

std::string Root(const Piece& radicand, int degree) {
    // A square root is written without its degree: 9 gives `\sqrt{9}`, while 8 with degree 3 gives
    // `\sqrt[3]{8}`.
    if (degree == 2)
        return Join({R"(\sqrt{)", radicand.Text(), "}"});
    return Join({R"(\sqrt[)", degree, "]{", radicand.Text(), "}"});
}

std::string Frac(const Piece& numerator, const Piece& denominator) {
    return Join({R"(\frac{)", numerator.Text(), "}{", denominator.Text(), "}"});
}

std::string Formula(const Piece& content) {
    return Join({ProblemBegin, RubikFont, content.Text(), ProblemEnd});
}

std::string Equation(const Piece& left, const Piece& right) {
    return Join({ProblemBegin, RubikFont, left.Text(), Equal, right.Text(), ProblemEnd});
}

std::string Question(const Piece& expression) {
    return Equation(expression, QuestionMark);
}

std::string SpacedQuestion(const Piece& expression) {
    // The extra space joins the one that `Equal` already starts with. The temporary string lives
    // until the outer call has copied it.
    return Question(Join({expression.Text(), Space}));
}

std::string SpacedEquation(const Piece& left, const Piece& right) {
    return Equation(Join({left.Text(), Space}), Join({Space, right.Text()}));
}

} // namespace Ondrel::KeltorMath::Problems::LatexSymbols

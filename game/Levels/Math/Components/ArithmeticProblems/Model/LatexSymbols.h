#pragma once

#include "engine/Unicode/Regex.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticOperation.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// The math-text markup in which problems and options reach the screen.
namespace Ondrel::KeltorMath::Problems::LatexSymbols {

inline constexpr std::string_view Space = R"(\:)";
inline constexpr std::string_view Equal = R"(\:=\:)";
inline constexpr std::string_view RubikFont = R"(\rubik)";
inline constexpr std::string_view ProblemBegin = R"(\()";
inline constexpr std::string_view ProblemEnd = R"(\))";
inline constexpr std::string_view QuestionMark = "?";
inline constexpr char QuestionMarkChar = '?';
inline constexpr std::string_view LeftParenthesis = "(";
inline constexpr std::string_view RightParenthesis = ")";
inline constexpr std::string_view PlusMinus = "±";

/// Matches the two question marks around a symbol that a whole expression answers: "?\:+\:?".
const Engine::Regex& ReverseProblemRegex();

/// An argument that stands for its text: markup, a number or a value with a text form. It only borrows markup.
class Piece {
public:
    Piece(std::string_view text) : borrowed(text) {}
    Piece(const char* text) : borrowed(text) {}
    Piece(const std::string& text) : borrowed(text) {}
    Piece(int number) : owned(std::to_string(number)) {}

    template <class T>
        requires requires(const T& value) { value.ToString(); }
    Piece(const T& value) : owned(value.ToString()) {}

    std::string_view Text() const { return owned.empty() ? borrowed : owned; }

private:
    std::string_view borrowed;
    std::string owned;
};

std::string Join(std::initializer_list<Piece> pieces);

/// Appends "3\:+\:4" to the text and returns it.
std::string& AddDefaultProblem(std::string& problemTextBuilder, const Piece& operand1, const Piece& operand2,
                               ArithmeticOperation operation);

/// "3\:+\:4", or "(3\:+\:4)".
std::string ConvertProblemToLatex(const Piece& operand1, const Piece& operand2, ArithmeticOperation operation,
                                  bool hasParentheses = false);

/// The same for anything that has two operands and an operation.
std::string ConvertProblemToLatex(const auto& problem, bool hasParentheses = false) {
    return ConvertProblemToLatex(problem.operand1, problem.operand2, problem.operation, hasParentheses);
}

/// "?\:+\:4" or "3\:+\:?".
std::string WithMissingOperand(const auto& problem, SpecificOperandPosition missing) {
    if (missing == SpecificOperandPosition::First)
        return ConvertProblemToLatex(QuestionMark, problem.operand2, problem.operation);
    return ConvertProblemToLatex(problem.operand1, QuestionMark, problem.operation);
}

std::string Parenthesized(const Piece& content);
std::string Power(const Piece& base, const Piece& exponent);
std::string Root(const Piece& radicand, int degree = 2);
std::string Frac(const Piece& numerator, const Piece& denominator);

/// The whole text of an option. For a number it is what the keypad's input is compared with: "\(\rubik12\)".
std::string Formula(const Piece& content);

/// The whole text of a problem: "\(\rubik", the left side, the equals sign, the right side, "\)".
std::string Equation(const Piece& left, const Piece& right);

/// The expression equals "?".
std::string Question(const Piece& expression);

/// The same, with a doubled space before the equals sign.
std::string SpacedQuestion(const Piece& expression);

/// An equation with a doubled space on both sides of the equals sign.
std::string SpacedEquation(const Piece& left, const Piece& right);

} // namespace Ondrel::KeltorMath::Problems::LatexSymbols

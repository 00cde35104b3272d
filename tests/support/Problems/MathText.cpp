/*
 * Works out the value of markup, and from that whether an option answers a problem. The markup
 * first loses its layout, then the option takes the place of the question marks, and `Reader`
 * evaluates each side of the equation while reading it, without building a tree. Its methods call
 * one another in order of precedence, from `Sum` down to `Atom`, and each takes what it has read
 * off the front of `rest`. As the values are exact, 1/2 equals 2/4 with no tolerance.
 */
#include "tests/support/Problems/MathText.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Testing {
namespace {

constexpr std::array<std::string_view, 4> Symbols{"+", "-", "×", "÷"};

std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    // Goes on behind the inserted text, so a replacement that contains `what` is not replaced
    // again.
    for (auto at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string WithoutLayout(std::string_view markup) {
    std::string text(markup);
    for (const std::string_view layout : {R"(\()", R"(\))", R"(\rubik)", R"(\:)", " "})
        text = Replaced(std::move(text), layout, "");
    return text;
}

// Holds only views, so the string that it reads must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text), rest(text) {}

    ExactNumber SumUpTo(std::string_view closing) {
        const ExactNumber value = Sum();
        // An empty `closing` means that the whole text must have been used up.
        if (closing.empty() ? !rest.empty() : !Take(closing))
            Fail();
        return value;
    }

private:
    ExactNumber Sum() {
        // Works from left to right, so 8-3-2 is 3 and not 7.
        for (ExactNumber value = Product();;) {
            if (Take("+"))
                value = value + Product();
            else if (Take("-"))
                value = value - Product();
            else
                return value;
        }
    }

    ExactNumber Product() {
        for (ExactNumber value = Factor();;) {
            if (Take("×"))
                value = value * Factor();
            else if (Take("÷"))
                value = value / Factor();
            else
                return value;
        }
    }

    ExactNumber Factor() {
        // The minus applies to the whole factor with its power, so -2^{2} is -4.
        if (Take("-"))
            return ExactNumber(0) - Factor();
        const ExactNumber base = Atom();
        return Take("^") ? base.Power(Group().ToInteger()) : base;
    }

    ExactNumber Atom() {
        if (Take("("))
            return SumUpTo(")");
        if (Take(R"(\frac)"))
            return Fraction();
        if (Take(R"(\sqrt)"))
            return Root();
        if (rest.starts_with('{'))
            return Group();
        const ExactNumber wholes = Integer();
        // A fraction right after an integer makes a mixed number: 2\frac{1}{3} is 7/3.
        return Take(R"(\frac)") ? wholes + Fraction() : wholes;
    }

    ExactNumber Fraction() {
        const ExactNumber numerator = Group();
        return numerator / Group();
    }

    ExactNumber Root() {
        const std::int64_t degree = Take("[") ? SumUpTo("]").ToInteger() : 2;
        return Group().Root(degree);
    }

    ExactNumber Group() {
        if (!Take("{"))
            Fail();
        return SumUpTo("}");
    }

    ExactNumber Integer() {
        std::int64_t value = 0;
        // Fails when no digit comes next, and also when the number does not fit 64 bits.
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
        if (error != std::errc{})
            Fail();
        rest = {end, rest.end()};
        return ExactNumber(value);
    }

    bool Take(std::string_view token) {
        const bool isThere = rest.starts_with(token);
        rest.remove_prefix(isThere ? token.size() : 0);
        return isThere;
    }

    [[noreturn]] void Fail() const { throw Engine::FormatError(fmt::format("Cannot read '{}' at '{}'.", text, rest)); }

    std::string_view text;
    std::string_view rest;
};

std::string Answered(std::string problem, const std::string& option) {
    if (problem.ends_with('='))
        problem += '?';
    if (problem.find('?') == problem.npos)
        throw Engine::FormatError(fmt::format("'{}' has no place for an answer.", problem));
    // An operator goes in bare: "3?4=7" with "+" becomes "3+4=7".
    if (std::ranges::count(Symbols, option) > 0)
        return Replaced(problem, "?", option);
    // A pair of places around an operator becomes one place, for an option that fills both:
    // "?+?=5" with "2+3" gives "{2+3}=5". The braces keep the option together beside a stronger
    // operator.
    for (const std::string_view symbol : Symbols)
        problem = Replaced(std::move(problem), fmt::format("?{}?", symbol), "?");
    return Replaced(problem, "?", "{" + option + "}");
}

} // namespace

ExactNumber Evaluate(std::string_view markup) {
    return Reader(WithoutLayout(markup)).SumUpTo("");
}

// An option that leads to a division by zero is simply wrong. Other errors, such as unreadable
// markup, reach the caller.
bool IsTrueAnswer(std::string_view problem, std::string_view option) try {
    const std::string equation = Answered(WithoutLayout(problem), WithoutLayout(option));
    Reader reader(equation);
    const ExactNumber left = reader.SumUpTo("=");
    // The same reader goes on behind the "=", so this is the right-hand side.
    return left == reader.SumUpTo("");
} catch (const DivisionByZeroError&) {
    return false;
}

std::optional<int> SolveForKeypad(std::string_view problem) {
    constexpr int LongestAnswer = 1000;
    // Tries the numbers upwards and gives the smallest that fits: "9-?=4" ends at 5. A problem
    // that only a negative number, a fraction or more than 1000 solves gives nothing.
    for (int answer = 0; answer <= LongestAnswer; ++answer)
        if (IsTrueAnswer(problem, std::to_string(answer)))
            return answer;
    return std::nullopt;
}

} // namespace Testing

#pragma once

#include <string>
#include <vector>

namespace Ondrel::KeltorMath::Problems {

/// How many options every problem has.
inline constexpr std::size_t OptionsCount = 4;

struct ProblemOption {
    /// Math-text markup.
    std::string text;
    bool isCorrect = false;
};

/// A finished problem, as the player gets it.
class ComplexArithmeticProblem {
public:
    ComplexArithmeticProblem(std::string problemText, std::string resultText, std::vector<ProblemOption> options)
        : resultText(std::move(resultText)), problemText(std::move(problemText)), options(std::move(options)) {}

    /// Math-text markup in which "?" marks the answer's place.
    const std::string& ProblemText() const { return problemText; }

    /// Tells problems apart and is never shown. It is mostly the answer, but not always: judge by the options.
    const std::string& ResultText() const { return resultText; }

    /// Four, of which exactly one is correct. Shuffle them before they are shown: the answer often comes first.
    const std::vector<ProblemOption>& Options() const { return options; }
    std::vector<ProblemOption>& Options() { return options; }

    /// A finished problem has no limit of its own.
    int OptionUpperLimit() const { return 0; }

    std::string ToString() const { return problemText + " = " + resultText; }

    /// The options do not count: the same question is the same problem.
    bool operator==(const ComplexArithmeticProblem& other) const {
        return problemText == other.problemText && resultText == other.resultText;
    }

private:
    std::string resultText;
    std::string problemText;
    std::vector<ProblemOption> options;
};

} // namespace Ondrel::KeltorMath::Problems

template <>
struct std::hash<Ondrel::KeltorMath::Problems::ComplexArithmeticProblem> {
    std::size_t operator()(const Ondrel::KeltorMath::Problems::ComplexArithmeticProblem& problem) const {
        return hash<string>()(problem.ProblemText()) ^ hash<string>()(problem.ResultText());
    }
};

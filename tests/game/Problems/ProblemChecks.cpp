/*
 * Draws problems from a generator one at a time and stops at the first flaw, which the assertion
 * names beside the problem and its options. A problem is judged by itself, except for repetition,
 * for which the loop carries the previous text along. The functions that print a problem strip its
 * markup, so that a failure can be read.
 */
#include "tests/game/Problems/ProblemChecks.h"

#include "engine/Unicode/Regex.h"
#include "tests/support/Problems/MathText.h"

namespace Ondrel::KeltorMath::Problems {
namespace {

// Markup that lacks the frame comes back whole behind a note, so a failure still shows what was
// drawn.
std::string Unframed(const std::string& markup) {
    const auto content = Engine::Regex(R"(^\\\(\\rubik(.*)\\\)$)").Find(markup);
    return content ? Engine::Regex(R"(\\:)").Replace(content->groups[1], "_") : "no frame: " + markup;
}

const char* FindFlaw(const ComplexArithmeticProblem& problem) {
    const std::vector<ProblemOption>& options = problem.Options();
    if (options.size() != 4)
        return "there are not four options";
    int marked = 0;
    for (std::size_t index = 0; index < options.size(); ++index) {
        const ProblemOption& option = options[index];
        if (Testing::IsTrueAnswer(problem.ProblemText(), option.text) != option.isCorrect)
            return option.isCorrect ? "the marked option is false" : "a wrong option is true";
        for (std::size_t earlier = 0; earlier < index; ++earlier)
            if (options[earlier].text == option.text)
                return "an option is there twice";
        marked += option.isCorrect ? 1 : 0;
    }
    // Each option's mark has agreed with its truth by now, so this also proves that exactly one
    // option is true.
    return marked == 1 ? nullptr : "not exactly one option is marked";
}

} // namespace

testing::AssertionResult MakesSoundProblems(ProblemGenerator& generator, int count) {
    std::string previous;
    for (int done = 0, inARow = 0; done < count; ++done) {
        const ComplexArithmeticProblem problem = generator.GenerateNewProblem();
        // A new text starts the run at 1, so the texts A, B, B, B count 1, 1, 2, 3 and fail at the
        // fourth problem.
        inARow = problem.ProblemText() == previous ? inARow + 1 : 1;
        previous = problem.ProblemText();
        if (const char* flaw = inARow == 3 ? "it came three times running" : FindFlaw(problem))
            return testing::AssertionFailure() << Brief(problem) << " with " << BriefOptions(problem) << ": " << flaw;
    }
    return testing::AssertionSuccess();
}

std::string Brief(const ComplexArithmeticProblem& problem) {
    return Unframed(problem.ProblemText()) + " " + problem.ResultText();
}

std::string BriefOptions(const ComplexArithmeticProblem& problem) {
    std::string text;
    for (const ProblemOption& option : problem.Options())
        text.append(text.empty() ? "" : " ").append(option.isCorrect ? "*" : "").append(Unframed(option.text));
    return text;
}

} // namespace Ondrel::KeltorMath::Problems

/*
 * Writes problems and answers into one math label. A problem is set at once or handed to the
 * typing animation step by step, and an answer alternates between its plain and coloured form.
 * Both go through text substitution: the answer takes the place of the question marks, or of a
 * whole matched part for problems of the reverse kind. Long displays check their token, because a
 * newer text may already be on the label.
 */
#include "game/Levels/Math/Components/UI/Display/ProblemDisplay.h"

#include "engine/Async/Waits.h"
#include "engine/Base/Strings.h"
#include "engine/Scene/SceneObject.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/LatexSymbols.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ondrel::KeltorMath::Problems {

using LatexSymbols::Join;
using LatexSymbols::ProblemBegin;
using LatexSymbols::ProblemEnd;
using LatexSymbols::QuestionMark;
using Strings::ReplaceAll;

namespace {

// True for a problem like 2 + 3 = ?, closed by the end mark, and false for ? + 3 = 5 or where a
// second question mark stands.
bool AsksOnlyForTheResult(const std::string& problem) {
    return problem.ends_with(Join({QuestionMark, ProblemEnd})) &&
           std::ranges::count(problem, LatexSymbols::QuestionMarkChar) == 1;
}

} // namespace

Task<> ProblemDisplay::DisplayProblem(std::string text, bool instant, CancellationToken cancellationToken) {
    // Only a lone result is blanked. A gap elsewhere keeps its question mark, so the player can
    // see where the number belongs.
    if (AsksOnlyForTheResult(text))
        text = FillQuestionMarks(text, "");
    const auto show = [label = problemText](const std::string& step) { label->SetText(step); };
    if (instant || !typingAnimation)
        show(text);
    else
        co_await typingAnimation->GetTyper(text).ForEach(show, cancellationToken);
}

Task<> ProblemDisplay::DisplayAnswer(std::string problemValue, std::string answerValue, bool isCorrect,
                                     CancellationToken cancellationToken,
                                     std::optional<std::chrono::milliseconds> duration) {
    const std::string highlighted = HighlightAnswer(answerValue, isCorrect);
    // Whole steps: 1200 ms / 200 ms = 6, and the loop runs from 0 to 6, which makes seven steps or
    // 1400 ms. Even steps are plain and odd ones coloured.
    const auto lastStep = duration.value_or(showAnswerDurationDefault) / showAnswerDelay;
    for (int step = 0; step <= lastStep && !cancellationToken.IsCancelled(); ++step) {
        SetProblemTextWithAnswer(problemValue, step % 2 == 0 ? answerValue : highlighted);
        co_await Delay(showAnswerDelay, cancellationToken);
    }
    // Step 6 of the default blink is plain, so the coloured form is set once more. A cancelled
    // blink must not do this, or it would overwrite the text that replaced it.
    if (!cancellationToken.IsCancelled())
        SetProblemTextWithAnswer(problemValue, highlighted);
}

void ProblemDisplay::SetProblemTextWithAnswer(std::string_view problemValue, std::string_view formattedAnswer) const {
    const Regex& twoMissingOperands = LatexSymbols::ReverseProblemRegex();
    if (twoMissingOperands.IsMatch(problemValue)) {
        // The pattern is tested on the full problem, but the replacement is made in the text
        // without its begin and end marks, and the result is shown without them.
        const std::string bare = ReplaceAll(ReplaceAll(problemValue, ProblemBegin, ""), ProblemEnd, "");
        problemText->SetText(twoMissingOperands.Replace(bare, formattedAnswer));
    } else {
        problemText->SetText(FillQuestionMarks(problemValue, formattedAnswer));
    }
}

void ProblemDisplay::DisplayAnswerInstant(std::string_view problemValue, std::string_view answerValue) const {
    problemText->SetText(Join({problemValue, " = ", answerValue}));
}

std::string ProblemDisplay::HighlightAnswer(std::string_view answerValue, bool isCorrect) {
    return isCorrect ? CorrectAnswerColor(answerValue) : WrongAnswerColor(answerValue);
}

std::string ProblemDisplay::CorrectAnswerColor(std::string_view value) {
    // The outer braces keep the colour to the value. Without them it would run on over the rest of
    // the formula.
    return Join({R"({\color{#73D786})", value, "}"});
}

std::string ProblemDisplay::WrongAnswerColor(std::string_view value) {
    return Join({R"({\color{#DB4C42})", value, "}"});
}

std::string ProblemDisplay::TypedAnswerColor(std::string_view value) {
    return Join({R"({\color{#FFD98A})", value, "}"});
}

void ProblemDisplay::OnCreated() {
    // May find nothing, in which case DisplayProblem shows its text at once.
    typingAnimation = Owner().Find<ProblemTypingAnimation>();
}

std::string FillQuestionMarks(std::string_view problem, std::string_view answer) {
    return ReplaceAll(problem, QuestionMark, answer);
}

} // namespace Ondrel::KeltorMath::Problems

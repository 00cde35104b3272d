/*
 * Lets the player answer by tapping an option. Each new problem stops the disappearing timeline,
 * opens the buttons and deals the options out to them. A tap closes the buttons and raises the
 * answer, then runs the blink in the problem and the flash on the button side by side, and the
 * timeline follows.
 */
#include "game/Levels/Math/Components/UI/Answers/ProblemChoiceAnswerController.h"

#include "engine/Async/Combinators.h"
#include "engine/Base/Log.h"

#include <fmt/ranges.h>

namespace Ondrel::KeltorMath::Problems {

void ProblemChoiceAnswerController::Setup(ProblemDisplay& display) {
    // The token is fetched at the tap and not here, so it belongs to the problem that is being
    // answered.
    problemDisplay = display;
    for (const Ref<AnswerOption>& option : answerOptions)
        Keep(option->AnswerButton().OnClick([this, option] { CheckAnswer(option, ProblemToken()).Forget(); }));
}

void ProblemChoiceAnswerController::UpdateCurrentProblem(ComplexArithmeticProblem problem) {
    // Goes first: it ends the display of the last answer, and the calls to CurrentProblem() below
    // must find the new problem.
    ProblemAnswerContoller::UpdateCurrentProblem(std::move(problem));
    answersDisappearTimeline->Stop();
    EnableAbilityToAnswer();

    // A reference into the stored problem, so the shuffle reorders that too and the log lists the
    // options as dealt.
    std::vector<ProblemOption>& options = CurrentProblem().Options();
    DealAnswerOptions(options, answerOptions);
    // A problem that reads wrongly on screen can be found again from the log.
    std::vector<std::string_view> texts;
    std::ranges::transform(options, std::back_inserter(texts), &ProblemOption::text);
    Log::Info("[ProblemChoiceAnswerController.UpdateCurrentProblem]: {}\t{}", CurrentProblem().ProblemText(),
              fmt::join(texts, "\t"));
}

Task<> ProblemChoiceAnswerController::CheckAnswer(Ref<AnswerOption> answerOption, CancellationToken cancellationToken) {
    DisableAbilityToAnswer();
    // A copy, so the text and verdict stay those of the tap even if the button is given another
    // option.
    const ProblemOption answer = answerOption->Value();
    RaiseAnswer(answer.isCorrect);

    const std::string& problem = CurrentProblem().ProblemText();
    co_await WhenAll({problemDisplay->DisplayAnswer(problem, answer.text, answer.isCorrect, cancellationToken),
                      answerOption->OnAnswered(answer.isCorrect, cancellationToken)});
    answersDisappearTimeline->Play();
}

void ProblemChoiceAnswerController::SetInteractable(bool isInteractable) const {
    for (const Ref<AnswerOption>& option : answerOptions)
        option->AnswerButton().SetInteractable(isInteractable);
}

} // namespace Ondrel::KeltorMath::Problems

/*
 * Runs one card: `SetProblem` deals a problem and its options, and a click leads to `CheckAnswer`,
 * which locks the options, plays the answer, colours the card and reports to the bench. A
 * generator must be set before `SetProblem`, and again after `ResetState`, which lets go of it.
 */
#include "game/App/DevSettings/Bench/ProblemItem.h"

#include "game/App/DevSettings/Bench/ProblemTest.h"

namespace Ondrel::KeltorMath::Problems {

void ProblemItem::SetProblem() {
    problemLifetime.Cancel();
    problemLifetime = CancellationSource::LinkedTo({DestroyToken()});
    isAnswered = false;

    ComplexArithmeticProblem& problem = currentProblem.emplace(problemGenerator->GenerateNewProblem());
    problemDisplay->DisplayProblem(problem.ProblemText(), false, problemLifetime.Token()).Forget();
    DealAnswerOptions(problem.Options(), answerOptions);
    SetAnswersInteractable(true);
    background->SetColor(defaultColor);
}

void ProblemItem::ResetState() {
    problemGenerator.reset();
    currentProblem.reset();
    isAnswered = false;
}

void ProblemItem::OnStart() {
    // The token is read at the click, not when the handler is bound, so an answer belongs to the
    // problem then on show.
    for (const Ref<AnswerOption>& option : answerOptions)
        Keep(option->AnswerButton().OnClick([this, option] { CheckAnswer(option, problemLifetime.Token()).Forget(); }));
}

Task<> ProblemItem::CheckAnswer(Ref<AnswerOption> answerOption, CancellationToken cancellationToken) {
    const bool isCorrect = answerOption->Value().isCorrect;
    SetAnswersInteractable(false);
    co_await answerOption->OnAnswered(isCorrect, cancellationToken);
    background->SetColor(isCorrect ? correctColor : wrongColor);
    // Must come before the report: the bench asks all cards whether they are answered, and without
    // this the last one would not end the trial.
    isAnswered = true;
    problemTest->OnAnswered(isCorrect);
}

void ProblemItem::SetAnswersInteractable(bool value) const {
    for (const Ref<AnswerOption>& option : answerOptions)
        option->AnswerButton().SetInteractable(value);
}

} // namespace Ondrel::KeltorMath::Problems

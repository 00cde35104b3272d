/*
 * Runs the exchange between generator, display and answer controller. Setup picks the controller
 * for the level's input mode and must come before ShowNewProblem, which uses both it and the
 * generator. Each new problem replaces the cancellation source and the completion source, is
 * handed to the controller, and is then revealed while answering is off. The controller's signal
 * completes the task that WaitForUserAnswer hands out.
 */
#include "game/Levels/Math/Components/UI/LevelTaskPanel.h"

#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Async/Combinators.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"
#include "game/Scenes/Level/PlayedLevel.h"

namespace Ondrel::KeltorMath::Problems {

namespace {

/// Generators draw at random, so one that has failed may well succeed next time.
constexpr int GenerationAttempts = 3;

} // namespace

void LevelTaskPanel::Setup() {
    const PlayedLevel played = PlayedLevel::Current();
    const InputMode inputMode = played.Mode().inputMode;
    problemGenerator = played.section.Config().problemGeneratorConfig->CreateProblemGeneratorFor(played.level.Id());

    answerController = AnswerControllerFor(inputMode);
    answerController->Setup(*problemDisplay);
    Keep(answerController->OnProblemAnswered().Subscribe([this](bool isCorrect) { OnProblemAnswered(isCorrect); }));
    answerController->Owner().SetActive(true);
}

Task<> LevelTaskPanel::ShowNewProblem() {
    currentProblemCancellationTokenSource.Cancel();
    currentProblemCancellationTokenSource = CancellationSource::LinkedTo({DestroyToken()});
    // Replaced before the first wait, so that a caller who asks for the answer next does not get
    // the last problem's result.
    currentProblemCompletionSource = {};
    GenerateNextProblem();
    if (!currentProblem)
        co_return co_await MirrowfenGame::Game::Instance().Navigation().GoBack();

    answerController->UpdateCurrentProblem(*currentProblem);
    // Has to follow the update, because the choice controller turns its buttons on there.
    // Otherwise they could be tapped during the reveal.
    DisableAbilityToAnswer();
    co_await DisplayNewProblem(currentProblem->ProblemText(), currentProblemCancellationTokenSource.Token());
    EnableAbilityToAnswer();
}

ProblemAnswerContoller& LevelTaskPanel::AnswerControllerFor(InputMode inputMode) const {
    switch (inputMode) {
    case InputMode::Input: return *manualInputAnswerController;
    case InputMode::Choice: return *choiceAnswerController;
    }
    // Reached only by a value that is neither of the two modes.
    throw KeyNotFoundError("The given key was not present in the dictionary.");
}

void LevelTaskPanel::GenerateNextProblem() {
    for (int attempt = 0; attempt < GenerationAttempts; ++attempt) {
        try {
            // Assigned only when the generator returns, so a failure leaves the last problem in
            // place. Each failure is reported, and after the third the loop simply ends.
            currentProblem = problemGenerator->GenerateNewProblem();
            return;
        } catch (const std::exception& error) {
            Core::Diagnostics::DiagnosticsGameHostExtensions::Diagnostics().Report(error);
        }
    }
}

Task<> LevelTaskPanel::DisplayNewProblem(const std::string& text, const CancellationToken& cancellationToken) const {
    using Vastrum::Infrastructure::Extensions::TimelinePlayerExtensions::PlayAsync;
    // The text and the answers appear side by side, and the wait lasts until both are done.
    return SuppressCancellation(WhenAll({problemDisplay->DisplayProblem(text, false, cancellationToken),
                                         PlayAsync(answersAppearTimeline, cancellationToken)}));
}

} // namespace Ondrel::KeltorMath::Problems

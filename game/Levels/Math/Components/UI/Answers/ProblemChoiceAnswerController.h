#pragma once

#include "engine/Timeline/TimelinePlayer.h"
#include "game/Levels/Math/Components/UI/Answers/AnswerOption.h"
#include "game/Levels/Math/Components/UI/Answers/ProblemAnswerContoller.h"

namespace Ondrel::KeltorMath::Problems {

/// Answering by a tap on one of the problem's options, which are shuffled anew for each problem.
class ProblemChoiceAnswerController final : public ProblemAnswerContoller {
public:
    /// No more than a problem has options.
    std::vector<Ref<AnswerOption>> answerOptions;
    Ref<TimelinePlayer> answersDisappearTimeline;

    void Setup(ProblemDisplay& display) override;
    void UpdateCurrentProblem(ComplexArithmeticProblem problem) override;
    void EnableAbilityToAnswer() override { SetInteractable(true); }
    void DisableAbilityToAnswer() override { SetInteractable(false); }

    /// Raises the answer at once, shows it in the problem and on its button, and then takes the buttons away.
    Task<> CheckAnswer(Ref<AnswerOption> answerOption, CancellationToken cancellationToken);

private:
    void SetInteractable(bool isInteractable) const;

    Ref<ProblemDisplay> problemDisplay;
};

} // namespace Ondrel::KeltorMath::Problems

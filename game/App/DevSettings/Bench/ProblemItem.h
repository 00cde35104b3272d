#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"
#include "game/Levels/Math/Components/UI/Answers/AnswerOption.h"
#include "game/Levels/Math/Components/UI/Display/ProblemDisplay.h"

namespace Ondrel::KeltorMath::Problems {

class ProblemTest;

/// One card of the generator bench: a problem that is answered once.
class ProblemItem final : public Component {
public:
    Ref<ProblemDisplay> problemDisplay;
    std::vector<Ref<AnswerOption>> answerOptions;
    Ref<ProblemTest> problemTest;
    Color defaultColor;
    Color correctColor;
    Color wrongColor;
    Ref<UI::Image> background;

    bool IsAnswered() const { return isAnswered; }
    void SetGenerator(std::shared_ptr<ProblemGenerator> generator) { problemGenerator = std::move(generator); }

    /// Shows the generator's next problem, unanswered. An answer to the last one that is still flashing is dropped.
    void SetProblem();

    /// Forgets the generator, the problem and the answer, but goes on showing them.
    void ResetState();

private:
    void OnStart() override;
    Task<> CheckAnswer(Ref<AnswerOption> answerOption, CancellationToken cancellationToken);
    void SetAnswersInteractable(bool value) const;

    std::shared_ptr<ProblemGenerator> problemGenerator;
    std::optional<ComplexArithmeticProblem> currentProblem;
    bool isAnswered = false;

    /// Cancelled by the next problem, and with the card.
    CancellationSource problemLifetime;
};

} // namespace Ondrel::KeltorMath::Problems

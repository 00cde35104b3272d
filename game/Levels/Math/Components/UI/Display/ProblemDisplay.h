#pragma once

#include "engine/UI/MathLabel.h"
#include "game/Levels/Math/Components/UI/Display/ProblemTypingAnimation.h"

namespace Ondrel::KeltorMath::Problems {

/// Shows a problem, and answers in the place of its "?". All texts are math markup.
///
/// The text that was written last is the one that shows: callers keep out of each other's way with their tokens.
class ProblemDisplay : public Component {
public:
    Ref<UI::MathLabel> problemText;
    std::chrono::milliseconds showAnswerDurationDefault{1200};
    /// Between two steps of the blink; above zero.
    std::chrono::milliseconds showAnswerDelay{200};

    /// Types it in, if the object has a `ProblemTypingAnimation`. A result that is asked for is left empty.
    Task<> DisplayProblem(std::string text, bool instant, CancellationToken cancellationToken);

    /// Lets the answer blink between plain and coloured, for one step longer than `duration`. It ends coloured.
    Task<> DisplayAnswer(std::string problemValue, std::string answerValue, bool isCorrect,
                         CancellationToken cancellationToken, std::optional<std::chrono::milliseconds> duration = {});

    void SetProblemTextWithAnswer(std::string_view problemValue, std::string_view formattedAnswer) const;
    void DisplayAnswerInstant(std::string_view problemValue, std::string_view answerValue) const;

    static std::string HighlightAnswer(std::string_view answerValue, bool isCorrect);
    static std::string CorrectAnswerColor(std::string_view value);
    static std::string WrongAnswerColor(std::string_view value);
    /// What the player is typing, until it is judged: set apart from the problem, and from the verdict's colours.
    static std::string TypedAnswerColor(std::string_view value);

private:
    void OnCreated() override;

    Ref<ProblemTypingAnimation> typingAnimation;
};

/// The problem with the answer in the place of every "?".
std::string FillQuestionMarks(std::string_view problem, std::string_view answer);

} // namespace Ondrel::KeltorMath::Problems

#pragma once

#include "core/Prelude.h"
#include "engine/Audio/AudioSource.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/MathLabel.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"

namespace Ondrel::KeltorMath::Problems {

/// One of the four answer buttons.
class AnswerOption : public Component {
public:
    Ref<UI::MathLabel> optionText;
    Ref<UI::Button> button;
    Ref<UI::Image> backgroundImage;
    Color wrongColor;
    Color correctColor;
    /// How long the background holds the colour of its flash.
    std::chrono::milliseconds blockDelay{200};
    Ref<AudioSource> audioSource;
    AudioClip correctSound;
    AudioClip wrongSound;

    UI::Button& AnswerButton() const { return *button; }
    const ProblemOption& Value() const { return value; }
    void SetValue(ProblemOption option) { value = std::move(option); }

    /// Takes the option as its value, and shows it.
    void SetAnswerOption(ProblemOption option);

    /// Plays the sound and flashes the background. Cancelling gives that its colour back at once.
    Task<> OnAnswered(bool isCorrectAnswer, CancellationToken cancellationToken);
    void PlaySound(bool isCorrectAnswer) const;

private:
    Task<> FadeBackground(Color target, const CancellationToken& token) const;

    ProblemOption value;
};

/// Shuffles the options in place and shows them on the buttons in their new order. There are no more buttons than
/// options.
void DealAnswerOptions(std::vector<ProblemOption>& options, const std::vector<Ref<AnswerOption>>& buttons);

} // namespace Ondrel::KeltorMath::Problems

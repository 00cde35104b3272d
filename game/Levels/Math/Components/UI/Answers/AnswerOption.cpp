/*
 * Puts an answer on a button, flashes the button right or wrong when it is chosen, and deals
 * shuffled answers to a row of buttons. A flash fades to the verdict's colour, holds it for
 * blockDelay and fades back.
 */
#include "game/Levels/Math/Components/UI/Answers/AnswerOption.h"

#include "Infrastructure/Runtime/Extensions/Lists/ListExtensions.h"
#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"
#include "engine/Async/Waits.h"

namespace Ondrel::KeltorMath::Problems {

namespace {

constexpr Seconds FlashFade = 100ms;

} // namespace

void AnswerOption::SetAnswerOption(ProblemOption option) {
    SetValue(std::move(option));
    optionText->SetText(value.text);
}

Task<> AnswerOption::OnAnswered(bool isCorrectAnswer, CancellationToken cancellationToken) {
    // The resting colour is read before the first fade. One flash must end before the next begins,
    // or a colour from mid-fade would be taken for it.
    const Color atRest = backgroundImage->GetColor();
    // Cancelling in mid-flash would leave the button tinted, so this puts the colour back,
    // provided the image still exists.
    const Subscription restoring = cancellationToken.Register([image = backgroundImage, atRest] {
        if (image)
            image->SetColor(atRest);
    });
    PlaySound(isCorrectAnswer);
    co_await FadeBackground(isCorrectAnswer ? correctColor : wrongColor, cancellationToken);
    co_await Delay(blockDelay, cancellationToken);
    co_await FadeBackground(atRest, cancellationToken);
}

void AnswerOption::PlaySound(bool isCorrectAnswer) const {
    audioSource->clip = isCorrectAnswer ? correctSound : wrongSound;
    audioSource->Play();
}

Task<> AnswerOption::FadeBackground(Color target, const CancellationToken& token) const {
    UI::Image& image = *backgroundImage;
    const Tween fade = Tween::To(
        image, [&image] { return image.GetColor(); }, [&image](Color color) { image.SetColor(color); }, target,
        FlashFade);
    return Vastrum::Infrastructure::Extensions::AsyncTaskExtensions::ToAsyncTask(fade, token);
}

void DealAnswerOptions(std::vector<ProblemOption>& options, const std::vector<Ref<AnswerOption>>& buttons) {
    Vastrum::Infrastructure::Extensions::ListExtensions::Shuffle(options);
    // There must be at least as many options as buttons: with 3 options for 4 buttons, at() throws
    // on the last.
    for (std::size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->SetAnswerOption(options.at(index));
}

} // namespace Ondrel::KeltorMath::Problems

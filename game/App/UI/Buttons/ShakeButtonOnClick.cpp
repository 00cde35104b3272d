#include "game/App/UI/Buttons/ShakeButtonOnClick.h"

#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"

namespace Ondrel::UI {

using Vastrum::Infrastructure::Extensions::AsyncTaskExtensions::ToAsyncTask;

Task<> ShakeButtonOnClick::OnActivate() {
    // The listener outlasts a deactivation, and two shakes at once would leave the button out of place.
    if (std::exchange(isListening, true))
        return Task<>::Completed();
    return ShakeOnClicks(DestroyToken());
}

Task<> ShakeButtonOnClick::ShakeOnClicks(CancellationToken token) {
    constexpr Seconds Duration = 1s;
    constexpr Vector3 Strength{28, 0, 0};
    constexpr int Vibrato = 10;
    constexpr float Randomness = 90;

    while (button) {
        co_await button->NextClick(token);
        co_await ToAsyncTask(Tween::Shake(button->GetTransform(), Duration, Strength, Vibrato, Randomness), token);
    }
}

} // namespace Ondrel::UI

/*
 * Tweens an alpha or a scale from its present value to `to`. Set-up must come before a reset,
 * which would otherwise put back the initial zero.
 */
#include "game/App/UI/UIAnimation/TweenAnimations.h"

#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"

namespace Ondrel::MirrowfenGame {

using Vastrum::Infrastructure::Extensions::AsyncTaskExtensions::ToAsyncTask;

void FadeAnimation::SetupInitialState() {
    // Read before `from` is written, or a reset would return to `from`.
    initialAlpha = Alpha();
    SetAlpha(from);
}

Task<> FadeAnimation::RunAnimation(CancellationToken token) {
    Object* faded = Faded();
    if (!faded)
        co_return;
    // Both lambdas go through `this`, so the animation must outlive the tween.
    const auto get = [this] { return Alpha(); };
    const auto set = [this](float alpha) { SetAlpha(alpha); };
    co_await ToAsyncTask(Tween::To(*faded, get, set, to, duration), token);
}

void TransformScaleAnimation::SetupInitialState() {
    initialScale = target->LocalScale();
    target->SetLocalScale(from);
}

Task<> TransformScaleAnimation::RunAnimation(CancellationToken token) {
    return target ? ToAsyncTask(Tween::Scale(*target, to, duration).SetEase(ease), token) : Task<>::Completed();
}

} // namespace Ondrel::MirrowfenGame

/*
 * Lets a tween be awaited as a task, and builds tweens that carry a transform along a spline.
 */
#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"

namespace Vastrum::Infrastructure::Extensions {

Task<> AsyncTaskExtensions::ToAsyncTask(Tween tween, CancellationToken token) {
    return AwaitTween(std::move(tween), std::move(token));
}

Tween TweenExtension::Spline(Transform& target, Engine::Spline& spline, float startValue, float endValue,
                             Seconds duration) {
    // The spline is looked up through its Ref at every step, so once it is gone the target just
    // stays where it is.
    const auto moveTo = [&target, path = Ref(spline)](float fraction) {
        if (path)
            target.SetPosition(path->PointAt(fraction));
    };
    return Tween::To(target, [startValue] { return startValue; }, moveTo, endValue, duration);
}

} // namespace Vastrum::Infrastructure::Extensions

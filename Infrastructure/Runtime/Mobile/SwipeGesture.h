#pragma once

#include "core/Prelude.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/Reactive/Subject.h"

namespace Vastrum::Infrastructure::Mobile {

/// Tells of quick drags on its object. A diagonal one counts both ways, sideways first.
class SwipeGesture : public Component {
public:
    /// A swipe takes less than this, by the wall clock.
    Seconds ThresholdSenconds = 1s;

    /// A swipe covers at least this many screen pixels.
    float ThresholdDistance = 100;

    /// Has no bearing on what counts as a swipe.
    Seconds TotalSeconds = 1s;

    Observable<Unit> OnSwipeLeft() const { return onSwipeLeft.AsObservable(); }
    Observable<Unit> OnSwipeRight() const { return onSwipeRight.AsObservable(); }
    Observable<Unit> OnSwipeDown() const { return onSwipeDown.AsObservable(); }
    Observable<Unit> OnSwipeUp() const { return onSwipeUp.AsObservable(); }

private:
    void OnEnable() override;
    void OnDisable() override { drags.Dispose(); }

    void Begin(const PointerEvent& event);
    void End(const PointerEvent& event);
    void Report(float distance, Subject<>& backwards, Subject<>& forwards) const;

    Subject<> onSwipeLeft;
    Subject<> onSwipeRight;
    Subject<> onSwipeDown;
    Subject<> onSwipeUp;
    Vector2 beginPosition{0};
    DateTime beginTime = MinDateTime;
    CompositeDisposable drags;
};

} // namespace Vastrum::Infrastructure::Mobile

/*
 * Pairs the beginning of a drag with its end, and turns the time and distance between them into
 * swipe events. The subscriptions live from enabling to disabling; beginPosition and beginTime
 * carry the start over to End.
 */
#include "Infrastructure/Runtime/Mobile/SwipeGesture.h"

#include "engine/Input/Triggers.h"

namespace Vastrum::Infrastructure::Mobile {

void SwipeGesture::OnEnable() {
    const auto& trigger = Owner().Add<DragTrigger>();
    drags.Add(trigger.Beginnings().Subscribe([this](const PointerEvent& event) { Begin(event); }));
    drags.Add(trigger.Ends().Subscribe([this](const PointerEvent& event) { End(event); }));
}

void SwipeGesture::Begin(const PointerEvent& event) {
    if (event.dragged.Get() != &Owner())
        return;
    beginPosition = event.position;
    beginTime = Clock::LocalNow();
}

void SwipeGesture::End(const PointerEvent& event) {
    if (Clock::LocalNow() - beginTime >= ThresholdSenconds)
        return;
    const Vector2 distance = event.position - beginPosition;
    Report(distance.x, onSwipeLeft, onSwipeRight);
    Report(distance.y, onSwipeDown, onSwipeUp);
}

// The sign picks the side, and zero never counts, even with a threshold of 0. At a threshold of
// 100, a drag of (-150, 40) reports left alone.
void SwipeGesture::Report(float distance, Subject<>& backwards, Subject<>& forwards) const {
    if (distance != 0 && std::abs(distance) >= ThresholdDistance)
        (distance < 0 ? backwards : forwards).OnNext({});
}

} // namespace Vastrum::Infrastructure::Mobile

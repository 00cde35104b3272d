/*
 * Drives the content's local position from three sources: a dragging pointer, the wheel or a jump,
 * and a glide after release. A drag measures its velocity each frame, and letting go hands that
 * velocity to the coasting, which slows by friction inside the ends and by a spring beyond them.
 * Moves made here go through `MoveTo`, which records them, so a position that differs from the
 * record was set by someone else and ends the glide. Whatever else moves the content is clamped to
 * the ends in the late update.
 */
#include "engine/UI/Controls/ScrollView.h"

#include "engine/Async/FrameLoop.h"

#include <glm/exponential.hpp>

namespace Engine::UI {
namespace {

// Lengths are in canvas units, and rates are per second.
constexpr float FrictionRate = 2.5f;
// A larger rate pulls the content back to its end faster.
constexpr float SpringRate = 14;
constexpr float VelocityTrackingRate = 25;
constexpr float RestingSpeed = 10;
constexpr float RestingDistance = 0.5f;
constexpr float CatchingSpeed = 150;
constexpr float FurthestPull = 300;
constexpr float WheelNotch = 160;

/// How far the content follows a hand that is this far beyond the end: less and less.
Vector2 Resisted(Vector2 pull) {
    // A pull of 300 moves the content 150, and one of 900 moves it 225; it never quite reaches
    // `FurthestPull`.
    return pull * FurthestPull / (glm::abs(pull) + FurthestPull);
}

Vector2 Unresisted(Vector2 stretch) {
    // The inverse of `Resisted`: 150 gives 300 again. The lower bound of 1 keeps the divisor above
    // zero when the stretch reaches `FurthestPull`.
    return stretch * FurthestPull / glm::max(FurthestPull - glm::abs(stretch), 1.0f);
}

Vector2 Within(const Rect& range, Vector2 position) {
    return glm::clamp(position, range.min, range.max);
}

/// One step of a free glide or, `beyond` an end, of a critically damped spring. Gives the distance covered.
float Glide(float& speed, float beyond, float seconds) {
    if (beyond == 0) {
        const float before = std::exchange(speed, speed * std::exp(-FrictionRate * seconds));
        // The exact integral of the decaying speed, so the distance does not depend on the frame
        // rate. From 1000 down to 10 it covers 990 / 2.5 = 396 units in all.
        return (before - speed) / FrictionRate;
    }
    const float decay = std::exp(-SpringRate * seconds);
    // Taken from the old speed, before the next line overwrites it. At 100 beyond and at rest, a
    // step of 0.1 s moves about 41 units back.
    const float drive = (speed + SpringRate * beyond) * seconds;
    speed = (speed - SpringRate * drive) * decay;
    return (beyond + drive) * decay - beyond;
}

} // namespace

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The content stands furthest right or up at its left or bottom end, so `range.max` counts as
    // 0. The least divisor avoids dividing by zero where the range is a single point.
    return glm::clamp((range.max - Position()) / glm::max(range.Size(), RestingDistance), 0.0f, 1.0f);
}

void ScrollView::CenterOn(RectTransform& item) {
    const Vector2 offCenter = ToViewport(item.ScreenRect().Center()) - Viewport().GetRect().Center();
    Stop();
    MoveTo(Within(Range(), Position() - offCenter));
}

RectTransform& ScrollView::Viewport() const {
    // `content` must be set and have a parent.
    return RectTransform::Of(*Ref<SceneObject>(content->Owner().Parent()));
}

void ScrollView::OnLateUpdate() {
    if (!content)
        return;
    const float seconds = Time::Delta(TimeMode::Unscaled).count();
    // Compared exactly: a position set or tweened by others wins over the glide.
    isCoasting = isCoasting && Position() == movedTo;
    if (dragPointerId)
        TrackVelocity(seconds);
    else if (isCoasting)
        Coast(seconds);
    else
        MoveTo(Within(Range(), Position()));
}

bool ScrollView::CatchesPress() const {
    return isCoasting && glm::length(velocity) > CatchingSpeed;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (dragPointerId || !content)
        return;
    // Clears `dragPointerId` too, so the new id has to be set after it.
    Stop();
    dragPointerId = event.pointerId;
    const Vector2 end = Within(Range(), Position());
    // Undoing the resistance keeps content caught beyond an end from jumping: 150 out counts as a
    // pull of 300, which `OnDrag` turns into 150 again. Starting from the press position includes
    // the way moved before the drag began.
    grabOffset = end + Unresisted(Position() - end) - ToViewport(event.pressPosition);
    lastFramePosition = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragPointerId != event.pointerId)
        return;
    const Vector2 wanted = ToViewport(event.position) + grabOffset;
    const Vector2 end = Within(Range(), wanted);
    MoveTo(end + Resisted(wanted - end));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (dragPointerId != event.pointerId)
        return;
    dragPointerId.reset();
    isCoasting = true;
}

void ScrollView::OnWheel(const WheelInput& input) {
    if (dragPointerId || !content)
        return;
    // Most mice have one wheel, which has to serve a view that scrolls only sideways as well.
    const Vector2 notches = vertical ? input.notches : Vector2(input.notches.x - input.notches.y, 0);
    // The wheel ends a glide, and its steps are clamped, so it cannot pull past an end.
    Stop();
    MoveTo(Within(Range(), Position() - notches * WheelNotch));
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().GetRect();
    const Rect rect = content->GetRect();
    const Rect shown = content->GetTransform().LocalToParent().Bounds(rect);
    // The least position lines up the right or top edges, the greatest the left or bottom ones. A
    // view from 0 to 100 over content from 0 to 400, at position 0, gives -300 to 0.
    Rect range{Position() + view.max - shown.max, Position() + view.min - shown.min};
    for (int axis = 0; axis < 2; ++axis)
        if (range.min[axis] >= range.max[axis])
            range.min[axis] = range.max[axis] = Position()[axis] - content->Shift()[axis];
    return range;
}

Vector2 ScrollView::ToViewport(Vector2 screenPoint) const {
    return Viewport().GetTransform().LocalToWorld().Inverse().Point(screenPoint);
}

void ScrollView::MoveTo(Vector2 position) {
    // An axis that is switched off has weight 0 and keeps its present position.
    movedTo = glm::mix(Position(), position, Axes());
    content->GetTransform().SetLocalPosition(movedTo);
}

void ScrollView::JumpTo(int axis, float normalized) {
    const Rect range = Range();
    Vector2 position = Position();
    // For a range of -300 to 0, 0.25 gives -75.
    position[axis] = glm::mix(range.max[axis], range.min[axis], glm::clamp(normalized, 0.0f, 1.0f));
    Stop();
    MoveTo(position);
}

void ScrollView::Stop() {
    dragPointerId.reset();
    isCoasting = false;
    velocity = Vector2(0);
}

void ScrollView::TrackVelocity(float seconds) {
    if (seconds <= 0)
        return;
    const Vector2 latest = (Position() - std::exchange(lastFramePosition, Position())) / seconds;
    // A running average that weighs frames by their length. After a hand has held still for 0.1 s,
    // only about 8% of the speed is left to glide with.
    velocity = glm::mix(latest, velocity, std::exp(-VelocityTrackingRate * seconds));
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    const Vector2 beyond = (Position() - Within(range, Position())) * Axes();
    const Vector2 next =
        Position() + Vector2(Glide(velocity.x, beyond.x, seconds), Glide(velocity.y, beyond.y, seconds));
    MoveTo(glm::clamp(next, range.min - FurthestPull, range.max + FurthestPull));
    // Both must be small, or a spring at its turning point would stop out there. The clamp in
    // `OnLateUpdate` then closes the last bit.
    isCoasting = glm::length(velocity) > RestingSpeed || glm::length(beyond) > RestingDistance;
}

} // namespace Engine::UI

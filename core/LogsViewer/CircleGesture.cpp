#include "core/LogsViewer/CircleGesture.h"

#include "engine/Device/Screen.h"

#include <numbers>

using namespace Engine;

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

/// A stroke turns a little less than it goes round, as its first and last steps count only in part.
constexpr float TurnNeeded = 1.75f * FullTurn;
constexpr float SharpestBend = FullTurn / 4;

/// In screen heights. Shorter steps are the hand's trembling.
constexpr float StepLength = 0.04f;

float AngleBetween(Vector2 from, Vector2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

} // namespace

bool CircleGesture::Follow(const PointerInput& input) {
    if (input.action == PointerAction::Down)
        stroke = Stroke{input.pointerId, input.position};
    if (!stroke || stroke->pointerId != input.pointerId)
        return false;

    Extend(input.position);
    const bool isComplete = std::abs(stroke->turned) >= TurnNeeded;
    if (isComplete || input.action == PointerAction::Up || input.action == PointerAction::Cancel)
        stroke.reset();
    return isComplete;
}

void CircleGesture::Extend(Vector2 point) {
    const Vector2 step = point - stroke->point;
    if (glm::length(step) < StepLength * Screen::Current().Size().y)
        return;
    const float bend = AngleBetween(stroke->heading.value_or(step), step);
    stroke->turned = std::abs(bend) > SharpestBend ? 0 : stroke->turned + bend;
    stroke->heading = step;
    stroke->point = point;
}

/*
 * Changes one coordinate of a position or one edge of a rectangle by reading the whole vector,
 * replacing one part and writing it back. The vector overloads return a changed copy, and the
 * transform overloads are built on them.
 */
#include "Infrastructure/Runtime/Extensions/ComponentExtensions.h"

namespace Vastrum::Infrastructure::Extensions {

Vector3 TransformExtensions::SetPositionX(Vector3 vector, float newX) {
    return {newX, vector.y, vector.z};
}

Vector3 TransformExtensions::SetPositionY(Vector3 vector, float newY) {
    return {vector.x, newY, vector.z};
}

void TransformExtensions::SetPositionX(Transform& transform, float newX) {
    transform.SetPosition(SetPositionX(transform.Position(), newX));
}

void TransformExtensions::SetPositionY(Transform& transform, float newY) {
    transform.SetPosition(SetPositionY(transform.Position(), newY));
}

// Works relative to the parent, unlike the two above, but shares their vector helper.
void TransformExtensions::SetLocalPositionY(Transform& transform, float newY) {
    transform.SetLocalPosition(SetPositionY(transform.LocalPosition(), newY));
}

void UIRectExtensions::SetLeft(UI::RectTransform& rectangle, float left) {
    rectangle.SetOffsetMin({left, rectangle.OffsetMin().y});
}

// The maximum offset grows outwards from the anchor, so an inset is negated: 10 is stored as -10.
// `SetTop` does the same, while left and bottom use the minimum offset, which already grows
// inwards.
void UIRectExtensions::SetRight(UI::RectTransform& rectangle, float right) {
    rectangle.SetOffsetMax({-right, rectangle.OffsetMax().y});
}

void UIRectExtensions::SetTop(UI::RectTransform& rectangle, float top) {
    rectangle.SetOffsetMax({rectangle.OffsetMax().x, -top});
}

void UIRectExtensions::SetBottom(UI::RectTransform& rectangle, float bottom) {
    rectangle.SetOffsetMin({rectangle.OffsetMin().x, bottom});
}

} // namespace Vastrum::Infrastructure::Extensions

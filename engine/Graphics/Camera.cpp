/*
 * Maps between world and screen from the camera's position and half its view's height, asking for
 * the current screen on each call, so that no stored map can go stale.
 */
#include "engine/Graphics/Camera.h"

#include "engine/Device/Screen.h"
#include "engine/Scene/ActiveComponents.h"

namespace Engine {
namespace {

Vector2 ViewSizeFor(float orthographicSize) {
    // A size of 5.4 gives a view 10.8 high, and 19.2 wide at 16:9.
    return Vector2{Screen::Current().Aspect(), 1} * (2 * orthographicSize);
}

} // namespace

Camera* Camera::Main() {
    return FirstActiveComponent<Camera>();
}

Affine Camera::ViewFrom(Vector2 position, float orthographicSize) {
    return Affine::Between(Rect::Around(position, ViewSizeFor(orthographicSize)), {{0, 0}, Screen::Current().Size()});
}

Affine Camera::WorldToScreen() const {
    return ViewFrom(GetTransform().Position(), orthographicSize);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
    return {WorldToScreen().Inverse().Point(screenPoint), 0};
}

Vector2 Camera::ViewSize() const {
    return ViewSizeFor(orthographicSize);
}

} // namespace Engine

#pragma once

#include "engine/Input/InputEvent.h"
#include "engine/Scene/SceneObject.h"

// A component hears the pointer by implementing these. An event starts at the object under the pointer, be it a part
// of the interface or a collider, and goes to the nearest object at or above it that has an enabled handler.
namespace Engine {

/// Positions are in screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = MousePointerId;
    Vector2 position{0};
    Vector2 pressPosition{0};

    /// The object that this press drags, or would drag if the pointer moved.
    Ref<SceneObject> dragged;
};

/// A press goes to one object, which alone hears how it ends.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}

    /// Follows every `OnPointerDown`: on release, on cancellation, or when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After `OnPointerUp`, if the pointer was released over the object that it pressed and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A finger hovers only while it touches.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) = 0;
    virtual void OnPointerExit(const PointerEvent&) = 0;
};

/// A press becomes a drag once it has moved further than a finger wobbles.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// Whether a press is a drag from its first moment, as on a list that is still flying.
    virtual bool CatchesPress() const { return false; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    virtual void OnWheel(const WheelInput&) = 0;
};

} // namespace Engine

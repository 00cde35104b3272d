#pragma once

#include "engine/Input/Input.h"
#include "engine/Input/PointerHandlers.h"

#include <map>

namespace Engine {

/// The places where a pointer can find an object, from front to back.
enum class PointerLayer { Interface, World };

/// Turns what the pointers do into presses, clicks and drags of the objects under them.
class PointerRouter {
public:
    /// Gives the foremost object of a layer at a point of the screen, or null.
    using Finder = std::function<SceneObject*(Vector2 screenPoint)>;

    static PointerRouter& Current();

    /// Sets how a layer is searched, in place of any earlier way.
    void AddLayer(PointerLayer layer, Finder find);

    /// The foremost object that takes the pointer at this point, or null.
    SceneObject* ObjectAt(Vector2 screenPoint) const;

    /// The object whose `IPressHandler`s would hear a press at this point, or null.
    SceneObject* PressTargetAt(Vector2 screenPoint) const;

    /// Emitted for every press, wherever it lands, before its handlers hear of it.
    const Signal<PointerEvent>& Pressed() const { return pressed; }

private:
    /// The enabled handlers of one kind that an object had when it was found.
    template <class Handler>
    struct Target {
        static Target Above(SceneObject* start);
        void Send(void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) const;

        Ref<SceneObject> object;
        std::vector<Ref<Handler>> handlers;
    };

    struct Pointer {
        PointerEvent event;
        Target<IHoverHandler> hovered;
        Target<IPressHandler> pressed;
        Target<IDragHandler> dragged;
        bool isDragging = false;
    };

    void Route(const InputEvent& input);
    void RoutePointer(const PointerInput& input);
    void RouteWheel(const WheelInput& input) const;

    void Press(Pointer& pointer);
    void Release(Pointer& pointer) const;
    static void Move(Pointer& pointer);
    static void Hover(Pointer& pointer, SceneObject* object);
    static void BeginDrag(Pointer& pointer);
    static void EndPress(Pointer& pointer);

    std::map<PointerLayer, Finder> layers;
    std::map<int, Pointer> pointers;
    Signal<PointerEvent> pressed;
    Subscription listening = Input::Current().Received().Subscribe([this](const InputEvent& input) { Route(input); });
};

} // namespace Engine

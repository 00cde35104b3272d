/*
 * Finds the object under a pointer and tells the nearest handlers at or above it what happens.
 * Each pointer has a record of what it hovers over, presses and may drag, which `RoutePointer`
 * updates in a fixed order: hover first, then the action. `Press` picks the targets, `Move` can
 * turn the press into a drag, and `Release` or a cancellation ends it. State is changed before the
 * handlers that hear of its end are called.
 */
#include "engine/Input/PointerRouter.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Device/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

/// How far a press may wander, in pixels, and still be a tap. A child's finger is not steady.
float DragThreshold() {
    constexpr float Inches = 0.1f;
    constexpr float LeastPixels = 10;
    // At 160 dpi this gives 16 pixels; at 72 dpi the 7.2 pixels are raised to 10.
    return std::max(Screen::Current().dpi * Inches, LeastPixels);
}

} // namespace

template <class Handler>
PointerRouter::Target<Handler> PointerRouter::Target<Handler>::Above(SceneObject* start) {
    // The search stops at the first object with an enabled handler and takes all of that object's,
    // so handlers of different ancestors are never mixed. A null start gives an empty target, to
    // which sending does nothing.
    for (SceneObject* object = start; object; object = object->Parent()) {
        Target target{object};
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
                target.handlers.emplace_back(handler);
        if (!target.handlers.empty())
            return target;
    }
    return {};
}

template <class Handler>
void PointerRouter::Target<Handler>::Send(void (Handler::*callback)(const PointerEvent&),
                                          const PointerEvent& event) const {
    // Each reference is tested just before its call, since an earlier handler may have destroyed a
    // later one. Whether it is still enabled is not asked again, so a handler disabled during a
    // press still hears how it ends.
    for (const Ref<Handler>& handler : handlers)
        if (handler)
            Log::Guarded([&] { ((*handler).*callback)(event); });
}

PointerRouter& PointerRouter::Current() {
    return ProcessWide<PointerRouter>();
}

void PointerRouter::AddLayer(PointerLayer layer, Finder find) {
    layers[layer] = std::move(find);
}

SceneObject* PointerRouter::ObjectAt(Vector2 screenPoint) const {
    // The map is sorted by layer, so `Interface` is asked before `World`. Whatever it finds hides
    // the world behind it, even an object without handlers.
    for (const auto& [layer, find] : layers)
        if (SceneObject* found = find(screenPoint))
            return found;
    return nullptr;
}

SceneObject* PointerRouter::PressTargetAt(Vector2 screenPoint) const {
    return Target<IPressHandler>::Above(ObjectAt(screenPoint)).object.Get();
}

void PointerRouter::Route(const InputEvent& input) {
    if (const auto* pointer = std::get_if<PointerInput>(&input))
        RoutePointer(*pointer);
    else if (const auto* wheel = std::get_if<WheelInput>(&input))
        RouteWheel(*wheel);
}

void PointerRouter::RoutePointer(const PointerInput& input) {
    Pointer& pointer = pointers[input.pointerId];
    pointer.event.pointerId = input.pointerId;
    // A cancellation keeps the last known position for the events that it causes.
    if (input.action != PointerAction::Cancel) {
        pointer.event.position = input.position;
        Hover(pointer, ObjectAt(input.position));
    }
    switch (input.action) {
    case PointerAction::Move: Move(pointer); return;
    case PointerAction::Down: Press(pointer); return;
    case PointerAction::Up: Release(pointer); break;
    case PointerAction::Cancel: EndPress(pointer); break;
    }
    // A finger that lifts is gone, so its hover ends and its record is dropped. The mouse keeps
    // its record after a release, because it goes on hovering.
    if (input.action == PointerAction::Cancel || input.pointerId != MousePointerId) {
        Hover(pointer, nullptr);
        pointers.erase(input.pointerId);
    }
}

void PointerRouter::RouteWheel(const WheelInput& input) const {
    for (const Ref<IWheelHandler>& handler : Target<IWheelHandler>::Above(ObjectAt(input.position)).handlers)
        handler->OnWheel(input);
}

void PointerRouter::Press(Pointer& pointer) {
    // The device can lose a release.
    EndPress(pointer);

    SceneObject* object = ObjectAt(pointer.event.position);
    pointer.dragged = Target<IDragHandler>::Above(object);
    pointer.event.dragged = pointer.dragged.object;
    pointer.event.pressPosition = pointer.event.position;
    pressed.Emit(pointer.event);
    // A caught press starts as a drag and leaves `pressed` empty, so no `OnPointerDown` and no
    // click follow from it.
    if (std::ranges::any_of(pointer.dragged.handlers, [](const auto& handler) { return handler->CatchesPress(); })) {
        BeginDrag(pointer);
    } else {
        pointer.pressed = Target<IPressHandler>::Above(object);
        pointer.pressed.Send(&IPressHandler::OnPointerDown, pointer.event);
    }
}

void PointerRouter::Release(Pointer& pointer) const {
    // The release may itself be the move that passes the threshold. With a threshold of 16, a
    // press at (100, 100) released at (120, 100) has moved 20 and becomes a drag, if there is
    // something to drag.
    Move(pointer);
    const Target<IPressHandler> clicked = pointer.pressed;
    // This is settled before `EndPress`, which clears the press and whose handlers may change the
    // scene. Comparing press targets rather than the objects hit lets a release over another child
    // of the same button still click.
    const bool isClick = !pointer.isDragging && clicked.object.Get() == PressTargetAt(pointer.event.position);
    EndPress(pointer);
    if (isClick)
        clicked.Send(&IPressHandler::OnPointerClick, pointer.event);
}

void PointerRouter::Move(Pointer& pointer) {
    const float distance = glm::distance(pointer.event.position, pointer.event.pressPosition);
    // The distance is measured from the press and not from the last move, so slow movement adds
    // up. Without a press `dragged` is empty, and a hovering mouse starts nothing.
    if (!pointer.isDragging && pointer.dragged.object && distance >= DragThreshold())
        BeginDrag(pointer);
    if (pointer.isDragging)
        pointer.dragged.Send(&IDragHandler::OnDrag, pointer.event);
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* object) {
    // Nothing is hovered during a drag. After one, the mouse enters an object again with its next
    // event.
    const auto target = Target<IHoverHandler>::Above(pointer.isDragging ? nullptr : object);
    if (target.object == pointer.hovered.object)
        return;
    std::exchange(pointer.hovered, target).Send(&IHoverHandler::OnPointerExit, pointer.event);
    target.Send(&IHoverHandler::OnPointerEnter, pointer.event);
}

void PointerRouter::BeginDrag(Pointer& pointer) {
    pointer.isDragging = true;
    Hover(pointer, nullptr);
    // If another object is dragged than was pressed, the press ends here. If they are the same, it
    // lasts until `EndPress`, and `isDragging` prevents the click.
    if (pointer.pressed.object != pointer.dragged.object)
        std::exchange(pointer.pressed, {}).Send(&IPressHandler::OnPointerUp, pointer.event);
    pointer.dragged.Send(&IDragHandler::OnBeginDrag, pointer.event);
}

void PointerRouter::EndPress(Pointer& pointer) {
    // The press ends before the drag does. With nothing pressed or dragged this sends nothing, so
    // `Press` can call it every time.
    std::exchange(pointer.pressed, {}).Send(&IPressHandler::OnPointerUp, pointer.event);
    const Target<IDragHandler> dragged = std::exchange(pointer.dragged, {});
    if (std::exchange(pointer.isDragging, false))
        dragged.Send(&IDragHandler::OnEndDrag, pointer.event);
}

} // namespace Engine

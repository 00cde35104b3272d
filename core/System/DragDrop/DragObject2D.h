#pragma once

#include "core/System/DragDrop/DropObject2D.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/Physics/Collider2D.h"

namespace Ondrel::Core {

/// An object of the world that the pointer carries. Let go over a free slot it stays there, over another such object
/// the two swap places, and anywhere else it glides back. It cannot be picked up while it glides.
class DragObject2D : public Component, public IDragHandler {
public:
    /// What this overlaps decides where the object goes.
    Ref<Collider2D> dragObjectCollider;
    bool disableSwap = false;

    /// How long each of its glides takes.
    Seconds lerpTimeForAutoReturn{0};

    /// The slot that it sits in or, during a drag, came from.
    Ref<DropObject2D> AttachedDropObject;

    bool IsDragged() const { return isDragged; }
    void SetDraggedState() { isDragged = true; }
    void SetNonDraggedState() { isDragged = false; }
    void SetDraggable(bool value) { isDraggable = value; }
    void SetBeforeDragPosition(Vector2 value) { beforeDragPosition = value; }

    /// It ends where the drag began, but in no slot.
    Task<> ReturnToBeforeDragPosition(CancellationToken cancellationToken);

    /// Drops into, swaps with or returns from whatever the other object is.
    void OnEndDragToOtherObject(const SceneObject& otherObject, const CancellationToken& cancellationToken);

    Task<> SwapWithOtherDragObject(Ref<DragObject2D> other, CancellationToken cancellationToken);

    /// Exchanges the two objects' slots, and moves nothing.
    void SwapDropObjects(DragObject2D& other);

    const Signal<>& OnBeginDragEvent() const { return dragBegan; }

    /// With the collider that it was let go over, or null.
    const Signal<Collider2D*>& OnEndDragEvent() const { return dragEnded; }
    const Signal<>& OnReturnToBeforeDragPositionEvent() const { return returned; }

    /// After a drop, a swap or a return.
    const Signal<>& OnAfterDragPositionSetEvent() const { return settled; }

private:
    bool CatchesPress() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnUpdate() override { FollowPointer(); }

    bool IsCarried() const { return isDraggable && isDragged; }
    bool IsHeldBy(const PointerEvent& event) const { return grip && grip->pointerId == event.pointerId; }
    void PickUp();
    void FollowPointer() const;
    void LetGo();
    Collider2D* ChooseTarget() const;
    void SettleIn(DropObject2D& slot);
    Task<> GlideTo(Vector3 end, const CancellationToken& cancellationToken) const;

    bool isDraggable = true;
    bool isDragged = false;
    Vector2 beforeDragPosition{0};

    /// The latest news of the pointer that is pressed on it. Further fingers are ignored.
    std::optional<PointerEvent> grip;

    Signal<> dragBegan;
    Signal<Collider2D*> dragEnded;
    Signal<> returned;
    Signal<> settled;
};

} // namespace Ondrel::Core

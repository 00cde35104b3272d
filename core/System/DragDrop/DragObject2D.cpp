/*
 * Lets one pointer carry an object and decides on release where it ends up. A press fills `grip`,
 * drag events of the same pointer refresh it, and the frame update turns it into a position. On
 * release the overlapping colliders yield a target, which leads to a drop, a swap or a glide back.
 * The link between object and slot is stored on both sides, so whatever changes one side must keep
 * the other in step.
 */
#include "core/System/DragDrop/DragObject2D.h"

#include "engine/Animation/Tween.h"
#include "engine/Async/Combinators.h"
#include "engine/Graphics/Camera.h"

#include <algorithm>

namespace Ondrel::Core {
namespace {

template <class T>
Collider2D* FirstOnObjectWith(const std::vector<Collider2D*>& colliders) {
    const auto found = std::ranges::find_if(colliders, [](const Collider2D* one) { return one->Owner().Find<T>(); });
    return found == colliders.end() ? nullptr : *found;
}

} // namespace

Task<> DragObject2D::ReturnToBeforeDragPosition(CancellationToken cancellationToken) {
    isDraggable = false;
    co_await GlideTo({beforeDragPosition, 0}, cancellationToken);
    isDraggable = true;
    // The slot already let go of this object in OnTake at pick-up, so clearing this side makes the
    // two agree.
    AttachedDropObject = nullptr;
    returned.Emit();
    settled.Emit();
}

// Occupancy is tested before availability, so a lock or a disabled state turns away objects only
// from an empty slot. Without a slot, a missing drag object is passed on as null, which the swap
// turns into a return.
void DragObject2D::OnEndDragToOtherObject(const SceneObject& otherObject, const CancellationToken& cancellationToken) {
    auto* slot = otherObject.FindInChildren<DropObject2D>();
    if (!slot)
        SwapWithOtherDragObject(otherObject.FindInParents<DragObject2D>(), cancellationToken).Forget();
    else if (slot->HasDragObject.Value())
        SwapWithOtherDragObject(slot->AttachedDragObject, cancellationToken).Forget();
    else if (slot->IsAvailableForDrop())
        SettleIn(*slot);
    else
        ReturnToBeforeDragPosition(cancellationToken).Forget();
}

Task<> DragObject2D::SwapWithOtherDragObject(Ref<DragObject2D> other, CancellationToken cancellationToken) {
    // An `other` that is not draggable may be in the middle of its own glide, and its position
    // would then be no resting place to swap with.
    if (disableSwap || !other || !other->isDraggable || &other->Owner() == &Owner()) {
        ReturnToBeforeDragPosition(cancellationToken).Forget();
        co_return;
    }
    isDraggable = other->isDraggable = false;
    SwapDropObjects(*other);
    // Read before the glides start, since `other` is about to move. If this was picked up at (1,
    // 2) and `other` rests at (5, 2), `other` goes to (1, 2) and this one to (5, 2).
    const Vector3 end = other->GetTransform().Position();
    co_await WhenAll({other->GlideTo({beforeDragPosition, 0}, cancellationToken), GlideTo(end, cancellationToken)});
    settled.Emit();
    isDraggable = true;
    // The other object may have been destroyed during the glide.
    if (other)
        other->isDraggable = true;
}

// Uses Hold rather than OnDrop, so no drop is announced. It also refills the slot that OnTake
// emptied at pick-up. An object whose partner had no slot ends up without one.
void DragObject2D::SwapDropObjects(DragObject2D& other) {
    std::swap(AttachedDropObject, other.AttachedDropObject);
    for (DragObject2D* object : {this, &other})
        if (object->AttachedDropObject)
            object->AttachedDropObject->Hold(*object);
}

void DragObject2D::OnBeginDrag(const PointerEvent& event) {
    if (grip)
        return;
    // The pointer is recorded even when the object cannot be picked up, so a second finger stays
    // ignored until the first is lifted.
    grip = event;
    if (isDraggable && !isDragged)
        PickUp();
}

void DragObject2D::OnDrag(const PointerEvent& event) {
    if (IsHeldBy(event))
        grip = event;
}

void DragObject2D::OnEndDrag(const PointerEvent& event) {
    if (!IsHeldBy(event))
        return;
    // Must come before the reset, as it needs `grip`. It brings the object to the last recorded
    // pointer position before a target is chosen.
    FollowPointer();
    grip.reset();
    if (IsCarried())
        LetGo();
}

void DragObject2D::PickUp() {
    isDragged = true;
    dragBegan.Emit();
    // Recorded after the signal, so a listener that moves the object also changes where it will
    // return to.
    beforeDragPosition = GetTransform().Position();
    if (AttachedDropObject)
        AttachedDropObject->OnTake(*this);
}

void DragObject2D::FollowPointer() const {
    if (!grip || !IsCarried())
        return;
    if (const Camera* camera = Camera::Main()) {
        const Vector2 point = camera->ScreenToWorldPoint(grip->position);
        GetTransform().SetPosition({point, GetTransform().Position().z});
    }
}

void DragObject2D::LetGo() {
    Collider2D* target = ChooseTarget();
    dragEnded.Emit(target);
    if (target)
        OnEndDragToOtherObject(target->Owner(), DestroyToken());
    else
        ReturnToBeforeDragPosition(DestroyToken()).Forget();
    isDragged = false;
}

// Drag objects win over slots, so letting go over an occupied slot and its occupant targets the
// occupant. With swapping disabled only slots are considered.
Collider2D* DragObject2D::ChooseTarget() const {
    std::vector<Collider2D*> overlapping = dragObjectCollider->Overlapping();
    std::erase_if(overlapping, [this](const Collider2D* collider) { return &collider->Owner() == &Owner(); });
    Collider2D* dragHit = disableSwap ? nullptr : FirstOnObjectWith<DragObject2D>(overlapping);
    return dragHit ? dragHit : FirstOnObjectWith<DropObject2D>(overlapping);
}

void DragObject2D::SettleIn(DropObject2D& slot) {
    AttachedDropObject = slot;
    slot.OnDrop(*this);
    settled.Emit();
}

Task<> DragObject2D::GlideTo(Vector3 end, const CancellationToken& cancellationToken) const {
    return AwaitTween(Tween::Move(GetTransform(), end, lerpTimeForAutoReturn).SetEase(Ease::InSine), cancellationToken);
}

} // namespace Ondrel::Core

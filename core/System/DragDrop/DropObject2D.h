#pragma once

#include "core/Prelude.h"
#include "engine/Reactive/ReactiveProperty.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::Core {

class DragObject2D;

/// A slot that holds one `DragObject2D`. It needs a collider to be found.
class DropObject2D : public Component {
public:
    /// Where listeners may put what is dropped; the slot itself moves nothing. At first it is the slot's own transform.
    Ref<Transform> dropPositionMarker;

    ReactiveProperty<bool> HasDragObject;
    Ref<DragObject2D> AttachedDragObject;

    Transform& DropPositionMarker() const { return *dropPositionMarker; }
    bool IsLocked() const { return isLocked; }
    void SetLocked(bool value) { isLocked = value; }
    void SetInteractable(bool value) { isInteractable = value; }
    bool IsAvailableForDrop() const { return isInteractable && !HasDragObject.Value() && !isLocked; }

    void OnDrop(DragObject2D& dragObject);
    void OnTake(DragObject2D& takenObject);

    /// Takes the object in without telling of a drop.
    void Hold(DragObject2D& dragObject);

    const Signal<>& OnDropEvent() const { return dropped; }
    const Signal<DragObject2D&>& OnTakeEvent() const { return taken; }

private:
    void OnStart() override;

    bool isInteractable = true;
    bool isLocked = false;
    Signal<> dropped;
    Signal<DragObject2D&> taken;
};

} // namespace Ondrel::Core

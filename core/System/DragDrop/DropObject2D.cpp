/*
 * Keeps a slot's occupied flag and its reference to the occupant in step: dropping and taking also
 * emit a signal, while Hold does not.
 */
#include "core/System/DragDrop/DropObject2D.h"

#include "core/System/DragDrop/DragObject2D.h"

namespace Ondrel::Core {

void DropObject2D::OnDrop(DragObject2D& dragObject) {
    Hold(dragObject);
    dropped.Emit();
}

void DropObject2D::OnTake(DragObject2D& takenObject) {
    HasDragObject.SetValue(false);
    AttachedDragObject = nullptr;
    // Emitted last, so listeners find the slot already empty.
    taken.Emit(takenObject);
}

void DropObject2D::Hold(DragObject2D& dragObject) {
    HasDragObject.SetValue(true);
    AttachedDragObject = dragObject;
}

void DropObject2D::OnStart() {
    if (!dropPositionMarker)
        dropPositionMarker = GetTransform();
}

} // namespace Ondrel::Core

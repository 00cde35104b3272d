#pragma once

#include "engine/Base/Signal.h"
#include "engine/Physics/Shape.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

/// An area of the world that can be touched: by other colliders, by particles and by pointers. Nothing bounces off it.
///
/// A pointer that no interface takes goes to the pointer handlers on the object of the foremost collider under it.
class Collider2D : public Component {
public:
    Vector2 offset{0};

    /// Two colliders report a contact only if one of them is a trigger.
    bool isTrigger = false;

    /// Emitted on both colliders, each with the other, in the `Physics` phase of the frame in which they first overlap.
    const Signal<Collider2D&>& TriggerEntered() const { return triggerEntered; }

    /// The other active colliders that overlap this one now, in the order of the scene's tree.
    std::vector<Collider2D*> Overlapping() const;

    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { contacts.clear(); }

private:
    friend class PhysicsWorld;

    Signal<Collider2D&> triggerEntered;
    std::vector<Ref<Collider2D>> contacts;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1};

    Shape WorldShape() const override;
};

/// It stays round, and grows with the greater of its object's two scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
};

} // namespace Engine

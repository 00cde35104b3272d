/*
 * Gives box and circle colliders their shape in the world and tests that shape against the other
 * active colliders. Shapes are worked out afresh on each call, so a moved object needs no update
 * here.
 */
#include "engine/Physics/Collider2D.h"

#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/ActiveComponents.h"

namespace Engine {

std::vector<Collider2D*> Collider2D::Overlapping() const {
    const Shape shape = WorldShape();
    std::vector<Collider2D*> others = ActiveComponents<Collider2D>();
    std::erase_if(others,
                  [&](const Collider2D* other) { return other == this || !shape.Overlaps(other->WorldShape()); });
    return others;
}

void Collider2D::OnEnable() {
    PhysicsWorld::Start();
}

Shape BoxCollider2D::WorldShape() const {
    const Affine toWorld = GetTransform().LocalToWorld();
    const auto [min, max] = Rect::Around(offset, size);
    // The corners go round the box in order, since the overlap test takes each one and its
    // predecessor, and the first and last, as an edge.
    return {{toWorld.Point(min), toWorld.Point({max.x, min.y}), toWorld.Point(max), toWorld.Point({min.x, max.y})}};
}

Shape CircleCollider2D::WorldShape() const {
    const Affine toWorld = GetTransform().LocalToWorld();
    return {{toWorld.Point(offset)}, radius * toWorld.GreatestScale()};
}

} // namespace Engine

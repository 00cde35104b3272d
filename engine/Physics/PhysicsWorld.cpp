#include "engine/Physics/PhysicsWorld.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Base/Log.h"
#include "engine/Graphics/Camera.h"
#include "engine/Input/PointerRouter.h"
#include "engine/Scene/ActiveComponents.h"

namespace Engine {
namespace {

/// Of several colliders under the point, the last in the scene's tree is in front, as it is when they are drawn.
SceneObject* ColliderObjectAt(Vector2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    const Vector2 point = camera->ScreenToWorldPoint(screenPoint);
    SceneObject* foremost = nullptr;
    for (const Collider2D* collider : ActiveComponents<Collider2D>())
        if (collider->WorldShape().Contains(point))
            foremost = &collider->Owner();
    return foremost;
}

} // namespace

PhysicsWorld::PhysicsWorld() : stepping(FrameLoop::On(Phase::Physics, ReportContacts)) {
    PointerRouter::Current().AddLayer(PointerLayer::World, ColliderObjectAt);
}

void PhysicsWorld::Start() {
    ProcessWide<PhysicsWorld>();
}

// Listeners may move or switch off anything, so all contacts are found before the first is reported.
void PhysicsWorld::ReportContacts() {
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> newContacts;
    for (Collider2D* collider : ActiveComponents<Collider2D>())
        for (const Ref<Collider2D>& other : RenewContacts(*collider))
            newContacts.emplace_back(collider, other);
    for (const auto& [collider, other] : newContacts)
        Log::Guarded([&] { collider->triggerEntered.Emit(*other); });
}

/// Gives the contacts that are new.
std::vector<Ref<Collider2D>> PhysicsWorld::RenewContacts(Collider2D& collider) {
    const std::vector<Ref<Collider2D>> previous = std::exchange(collider.contacts, {});
    for (Collider2D* other : collider.Overlapping())
        if (collider.isTrigger || other->isTrigger)
            collider.contacts.emplace_back(other);
    std::vector<Ref<Collider2D>> fresh = collider.contacts;
    std::erase_if(fresh, [&](const auto& contact) { return std::ranges::find(previous, contact) != previous.end(); });
    return fresh;
}

} // namespace Engine

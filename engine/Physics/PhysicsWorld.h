#pragma once

#include "engine/Physics/Collider2D.h"

namespace Engine {

/// Finds the contacts between colliders once a frame, and offers colliders to pointers.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// The first collider calls this; further calls do nothing.
    static void Start();

private:
    static void ReportContacts();
    static std::vector<Ref<Collider2D>> RenewContacts(Collider2D& collider);

    Subscription stepping;
};

} // namespace Engine

#pragma once

#include "engine/Physics/Collider2D.h"

/// Kills a monster that a collider on its object touches.
class Projectile : public Engine::Component {
public:
    /// The tag that monsters carry.
    std::string enemyTag;

    bool HasReachedTarget() const { return hasReachedTarget; }

protected:
    void OnCreated() override;

private:
    void OnTriggerEnter(const Engine::Collider2D& other);

    bool hasReachedTarget = false;
};

/*
 * Listens to the trigger of each collider found on its own object and, when something with the
 * enemy tag enters, kills that monster and remembers the hit.
 */
#include "game/Levels/Math/Components/Shooter/Characters/Projectile.h"

#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

void Projectile::OnCreated() {
    for (const Engine::Collider2D* own : Owner().FindAll<Engine::Collider2D>())
        Keep(own->TriggerEntered().Subscribe([this](const Engine::Collider2D& other) { OnTriggerEnter(other); }));
}

void Projectile::OnTriggerEnter(const Engine::Collider2D& other) {
    if (other.Owner().tag != enemyTag)
        return;
    other.Owner().Get<Ondrel::KeltorMath::Problems::ShooterEnemyController>().Die();
    hasReachedTarget = true;
}

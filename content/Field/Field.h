#pragma once

#include "content/Field/Landscapes.h"
#include "game/Levels/Math/Components/Shooter/Characters/PlayerController.h"
#include "game/Levels/Math/Components/Shooter/LevelEnemySpawner.h"
#include "game/Levels/Math/Components/Shooter/LevelPlayerCamera.h"
#include "game/Levels/Math/Components/Shooter/LevelSpawnPlace.h"

namespace Content {

/// The world of a level: the keeper at the gate, and the path on which the grumkins come.
struct Field {
    Ref<Ondrel::KeltorMath::Problems::PlayerController> player;

    /// It has the grumkins' templates, the spawn point and the end point, and does nothing until it is set up.
    Ref<Ondrel::KeltorMath::Problems::LevelEnemySpawner> spawner;

    Ref<Ondrel::KeltorMath::Problems::LevelPlayerCamera> camera;
    Ref<Ondrel::KeltorMath::Problems::LevelSpawnPlace> burrow;
};

/// Adds a field, with its camera, that lies in one of these landscapes, drawn at random.
Field AddField(SceneObject& scene, const std::vector<Landscape>& landscapes);

} // namespace Content

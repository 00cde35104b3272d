#include "content/Field/Field.h"

#include "content/Field/FieldFit.h"
#include "content/Field/Grumkins.h"
#include "content/Field/Keeper.h"
#include "engine/Graphics/Camera.h"
#include "game/Environment/Scenery.h"

namespace Content {

using namespace World;
using namespace Ondrel::KeltorMath::Problems;

namespace {

/// Where the keeper stands, in parts of the screen's width: far enough in to have room to fall.
constexpr float KeeperOnTablets = 0.24f;
constexpr float KeeperOnPhones = 0.2f;

/// A grumkin has arrived when its nose is this far from the keeper's feet, just short of the launcher.
constexpr float ArrivalGap = 1.6f;

LevelPlayerCamera& AddCamera(SceneObject& field, Transform& keeper) {
    const float pathOnScreen = PathHeight / BackdropSize.y;
    SceneObject& shot = Place(field, "Shot");
    auto& rig = shot.Add<LevelPlayerCamera>();
    rig.playerCamera = shot.Add<VirtualCamera>();
    rig.playerCamera->follow = keeper;
    rig.tabletOffset = {KeeperOnTablets, pathOnScreen};
    rig.phoneOffset = {KeeperOnPhones, pathOnScreen};
    shot.Add<CameraNoise>().amplitude = 0.07f;

    SceneObject& camera = Place(field, "Camera", {0, BackdropSize.y / 2 - PathHeight});
    camera.Add<Camera>().backgroundColor = Palette::Mist;
    camera.Add<CameraBrain>();
    return rig;
}

void AddGate(SceneObject& field) {
    AddProp(Place(field, "Gate", {-1.35f, 0.3f}), "gate", {210, 414}, Order::Props);
}

/// It crosses far more than any screen shows, so it is only seen now and then.
void AddFlyingRaven(SceneObject& field) {
    SceneObject& bird = Place(field, "Raven", {30, 3.6f}, 0.55f);
    AddSkeleton(bird, "raven", Order::Clouds).startingAnimation = "fly";
    auto& flight = bird.Add<Ondrel::MF::KeltorMath::Raven>();
    flight.raven = bird.GetTransform();
    flight.endPosition = Place(field, "RavenEnd", {-50, 5.4f}).GetTransform();
    flight.moveSpeed = 42s;
}

/// Its object stands at the edge of the view, and the grumkins are drawn between its two halves.
LevelSpawnPlace& AddBurrow(SceneObject& field) {
    constexpr Vector2 AtTheEdge{560, 466};
    SceneObject& burrow = Place(field, "Burrow");
    AddProp(burrow, "burrow-back", AtTheEdge, Order::Props);
    AddProp(burrow, "burrow-front", AtTheEdge, Order::BurrowFront);
    return burrow.Add<LevelSpawnPlace>();
}

LevelEnemySpawner& AddSpawner(SceneObject& field) {
    auto& spawner = Place(field, "Spawner").Add<LevelEnemySpawner>();
    spawner.enemiesPool = GrumkinTemplates();
    spawner.spawnPosition = Place(field, "SpawnPoint").GetTransform();
    spawner.endPoint = Place(field, "EndPoint", {ArrivalGap + GrumkinReach, 0}).GetTransform();
    return spawner;
}

} // namespace

Field AddField(SceneObject& scene, const std::vector<Landscape>& landscapes) {
    SceneObject& field = Place(scene, "Field");
    SceneObject& landscape = Place(field, "Landscape");
    BuildLandscapes(landscape, landscapes);
    AddFlyingRaven(field);
    AddGate(field);

    PlayerController& player = BuildKeeper(Place(field, "Keeper"));
    player.spawner = AddSpawner(field);

    auto& fit = field.Add<FieldFit>();
    fit.camera = AddCamera(field, player.GetTransform());
    fit.landscape = landscape.GetTransform();
    fit.burrow = AddBurrow(field);
    fit.spawnPoint = player.spawner->spawnPosition;
    return {.player = player, .spawner = player.spawner, .camera = fit.camera, .burrow = fit.burrow};
}

} // namespace Content

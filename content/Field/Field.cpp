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

/// A grumkin has arrived when its nose is this far from the keeper's feet: short of the launcher, however it sways.
constexpr float ArrivalGap = 2;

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

void AddGate(SceneObject& field, LandscapeProps& props) {
    props.lit.emplace_back(AddProp(Place(field, "Gate", {-1.45f, 0.3f}), "gate", {210, 414}, Order::Props));
}

void AddPerchedRaven(SceneObject& burrow, LandscapeProps& props) {
    SceneObject& perch = Place(burrow, "Perch", {-6.15f, 0.5f}, 0.6f);
    props.lit.emplace_back(AddProp(perch, "perch", {100, 280}, Order::Props));
    SceneObject& bird = Place(perch, "Raven", {0, 2.38f});
    AddSkeleton(bird, "raven", Order::Props).startingAnimation = "idle";
}

/// Croaks each time its object passes over the middle of the field.
class Croaker : public Component {
private:
    static constexpr float Overhead = 8;

    void OnUpdate() override {
        const bool wasComing = std::exchange(isComing, GetTransform().Position().x > Overhead);
        if (wasComing && !isComing)
            Owner().Get<AudioSource>().Play();
    }

    bool isComing = false;
};

/// It crosses far more than any screen shows, so it is only seen now and then.
void AddFlyingRaven(SceneObject& field) {
    SceneObject& bird = Place(field, "Raven", {30, 4.3f}, 0.55f);
    AddSkeleton(bird, "raven", Order::Clouds).startingAnimation = "fly";
    AddSound(bird, "caw", Kit::Channel::Environment);
    bird.Add<Croaker>();
    auto& flight = bird.Add<Ondrel::MF::KeltorMath::Raven>();
    flight.raven = bird.GetTransform();
    flight.endPosition = Place(field, "RavenEnd", {-50, 5.8f}).GetTransform();
    flight.moveSpeed = 42s;
}

/// Its object stands at the edge of the view, and the grumkins are drawn between its two halves.
LevelSpawnPlace& AddBurrow(SceneObject& field, LandscapeProps& props) {
    constexpr Vector2 AtTheEdge{560, 466};
    SceneObject& burrow = Place(field, "Burrow");
    for (const auto& [half, order] : {std::pair{"burrow-back", Order::Props}, {"burrow-front", Order::BurrowFront}}) {
        props.lit.emplace_back(AddProp(burrow, half, AtTheEdge, order));
        props.snowCaps.emplace_back(AddProp(burrow, std::string(half) + "-snow", AtTheEdge, order));
    }
    AddPerchedRaven(burrow, props);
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
    LandscapeProps props;
    AddGate(field, props);
    LevelSpawnPlace& burrow = AddBurrow(field, props);
    SceneObject& landscape = Place(field, "Landscape");
    BuildLandscapes(landscape, landscapes, props);
    AddFlyingRaven(field);

    PlayerController& player = BuildKeeper(Place(field, "Keeper"));
    player.spawner = AddSpawner(field);

    auto& fit = field.Add<FieldFit>();
    fit.camera = AddCamera(field, player.GetTransform());
    fit.landscape = landscape.GetTransform();
    fit.burrow = burrow;
    fit.spawnPoint = player.spawner->spawnPosition;
    return {.player = player, .spawner = player.spawner, .camera = fit.camera, .burrow = fit.burrow};
}

} // namespace Content

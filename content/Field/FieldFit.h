#pragma once

#include "content/Field/World.h"
#include "game/Levels/Math/Components/Shooter/LevelPlayerCamera.h"
#include "game/Levels/Math/Components/Shooter/LevelSpawnPlace.h"

namespace Content {

/// Lays the field out for the screen, and again whenever that changes. The keeper and the end point never move, so a
/// grumkin that is on its way still arrives when and where it should.
class FieldFit : public Component {
public:
    Ref<Ondrel::KeltorMath::Problems::LevelPlayerCamera> camera;

    /// Is kept in the middle of the view, and large enough to cover it.
    Ref<Transform> landscape;

    /// Both are kept at the right edge of the view: the spawn point in the burrow's mouth while that shows.
    Ref<Ondrel::KeltorMath::Problems::LevelSpawnPlace> burrow;
    Ref<Transform> spawnPoint;

private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override;

    void Fit();
    void CenterLandscape(float left, float width) const;
    void PlaceEntrance(float right) const;

    Vector2 fittedScreen{0};
};

} // namespace Content

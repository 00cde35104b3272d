#pragma once

#include "core/Prelude.h"
#include "engine/Scene/SceneObject.h"

namespace Vastrum::Timeline::Skeleton {

/// Makes one object trail another smoothly along the chosen axes. It snaps into place just after its start.
class ObjectFollower : public Component {
public:
    Ref<SceneObject> follower;
    Ref<SceneObject> targetToFollow;
    Seconds smoothTime = 1s;
    float maxSpeed = 1;
    bool followX = true;
    bool followY = false;
    bool followZ = false;

    /// Suspends the trailing, so that the follower can be placed by hand.
    bool editMode = false;
    Vector3 offset{0};

    /// Where a follower that stands at `currentPosition` belongs.
    Vector3 CalculateTargetPosition(Vector3 currentPosition) const;

    /// Puts the follower there at once, and at rest.
    void SetupFollowerPosition();

    /// For an editor, which shows a new offset as soon as it is set.
    void OnOffsetUpdated() { SetupFollowerPosition(); }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    Task<> SnapInNextFrame();

    Vector3 velocity{0};
};

} // namespace Vastrum::Timeline::Skeleton

#include "content/Field/GrumkinManners.h"

#include "core/System/Extensions/EnumerableExtensions.h"
#include "engine/Animation/Tween.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

namespace Content {

namespace {

/// From this far back the widest grumkin is still beyond the edge of the view, or behind the front of the burrow.
constexpr float HopLength = 3;
constexpr float HopHeight = 0.35f;
constexpr Seconds HopDuration = 550ms;

/// Above the track of the walk.
constexpr int ArrivalTrack = 11;

} // namespace

void GrumkinManners::OnCreated() {
    figure->GetSkeleton().SetSkin(Ondrel::Core::EnumerableExtensions::TakeRandomItem(figure->skeletonData->skins));
    HopIn();
    const Task<> arrival = Owner().Get<Ondrel::KeltorMath::Problems::ShooterEnemyController>().WaitForEnemyFinish();
    Keep(arrival.OnCompleted([this] { figure->GetState().SetAnimation(ArrivalTrack, "idle", true); }));
}

void GrumkinManners::HopIn() const {
    Transform& body = figure->GetTransform();
    const Tween::Apply place = [&body, landing = Vector2(body.LocalPosition())](float progress) {
        const float left = 1 - progress;
        body.SetLocalPosition(landing + Vector2{HopLength * left, 4 * HopHeight * progress * left});
    };
    place(0);
    Tween::Start(body, HopDuration, [place] { return Tween::Apply(place); }).SetEase(Ease::Linear);
}

} // namespace Content

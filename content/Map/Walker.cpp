#include "content/Map/Walker.h"

#include "content/Kit/Pictures.h"

namespace Content {

using namespace Kit;

namespace {

/// Plays the walk while the pointer moves. The map moves it by an eased tween, so the steps are paced to the distance
/// covered in each frame: one stride of the walk for each stride travelled, which keeps the planted boot on its spot.
/// It poses the keeper itself, after the tween has moved, so that the pace is that of the same frame.
class WalkWhileMoved final : public Component {
public:
    Ref<SkeletonGraphic> keeper;

private:
    void OnLateUpdate() override {
        const Vector3 position = GetTransform().LocalPosition();
        const float moved = glm::distance(position, std::exchange(lastPosition, position));
        const bool wasWalking = std::exchange(isWalking, moved > Stillness);
        if (isWalking != wasWalking)
            walk = keeper->GetState().SetAnimation(0, isWalking ? "walk" : "idle", true);
        // The map puts the pointer on its first stone with a jump, which is no step.
        if (isWalking)
            walk->timeScale =
                wasWalking && Time::Delta() > Seconds(0) ? moved / Time::Delta().count() / StrideSpeed() : 0;
        keeper->Advance(Time::Delta());
    }

    /// How fast the walk carries the keeper at its own pace, in the units of the pointer's parent.
    float StrideSpeed() const {
        const SkeletonClip& clip = walk->Clip();
        const BoneIndex root = keeper->SkeletonDataAsset()->rootMotionBone.value();
        const float stride = glm::length(clip.StrideOf(root)) * SpriteUnitsPerWorldUnit;
        return stride * keeper->GetTransform().LocalScale().x / clip.duration;
    }

    static constexpr float Stillness = 0.05f;

    Vector3 lastPosition{0};
    bool isWalking = false;
    AnimationState::Entry walk;
};

} // namespace

Node AddWalker(Node parent) {
    const Node walker = parent.Child("Pointer").Size({});
    const Widget keeper = Character(walker, "keeper", 0.58f).At(Anchor::Center, {0, 50});
    keeper->SetTiming(UpdateTiming::Manual);
    walker.Add<WalkWhileMoved>().keeper = keeper;
    return walker;
}

} // namespace Content

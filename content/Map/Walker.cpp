#include "content/Map/Walker.h"

#include "engine/Skeleton/Components/SkeletonGraphic.h"

namespace Content {

using namespace Kit;

namespace {

class WalkWhileMoved final : public Component {
public:
    Ref<SkeletonGraphic> keeper;

private:
    void OnLateUpdate() override {
        const Vector3 position = GetTransform().LocalPosition();
        const bool hasMoved = glm::distance(position, std::exchange(lastPosition, position)) > Stillness;
        if (hasMoved != std::exchange(isWalking, hasMoved))
            keeper->GetState().SetAnimation(0, isWalking ? "walk" : "idle", true);
    }

    static constexpr float Stillness = 0.05f;

    Vector3 lastPosition{0};
    bool isWalking = false;
};

} // namespace

Node AddWalker(Node parent) {
    const Node walker = parent.Child("Pointer").Size({});
    const Widget keeper =
        walker.Child("Keeper").Place(Anchor::Center, {0, 50}, {}).Add<SkeletonGraphic>(SkeletonData::Load("keeper"));
    keeper->startingAnimation = "idle";
    keeper->GetTransform().SetLocalScale(Vector3(0.58f));
    walker.Add<WalkWhileMoved>().keeper = keeper;
    return walker;
}

} // namespace Content

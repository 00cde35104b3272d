#include "content/Map/Walker.h"

#include "content/Kit/Pictures.h"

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
    walker.Add<WalkWhileMoved>().keeper = Character(walker, "keeper", 0.58f).At(Anchor::Center, {0, 50});
    return walker;
}

} // namespace Content

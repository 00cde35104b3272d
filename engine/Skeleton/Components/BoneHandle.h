#pragma once

#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Engine {

/// Ties its object's position to a bone's, one way or the other.
class BoneHandle : public Component {
public:
    enum class Mode {
        /// The object goes where the bone is.
        Follow,
        /// The bone goes where the object is.
        Override,
    };

    BoneHandle(Ref<SkeletonAnimation> skeleton, std::string boneName, Mode mode = Mode::Follow)
        : skeleton(std::move(skeleton)), boneName(std::move(boneName)), mode(mode) {}

    /// How far an overridden bone goes: from 0, where the animation puts it, to 1, all the way to the object.
    float overrideWeight = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { listening.Dispose(); }

private:
    void FindBone();
    void Follow() const;
    void Override() const;

    Ref<SkeletonAnimation> skeleton;
    std::string boneName;
    Mode mode;
    std::optional<BoneIndex> bone;
    CompositeDisposable listening;
};

} // namespace Engine

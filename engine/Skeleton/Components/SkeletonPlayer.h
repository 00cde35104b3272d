#pragma once

#include "engine/Async/FrameLoop.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/Skeleton.h"

namespace Engine {

enum class UpdateTiming { EveryFrame, Manual };

/// A skeleton that is being animated, in the world or in the interface.
class ISkeletonAnimation : public ISkeletonDataProvider {
public:
    /// Both raise an `InvalidOperationError` while there is no skeleton data.
    virtual Skeleton& GetSkeleton() = 0;
    virtual AnimationState& GetState() = 0;

    /// The skeleton and the state have been made anew.
    virtual const Signal<>& Rebuilt() const = 0;

    /// The three steps of an update: the pose is applied, the bones are placed, and nothing changes any more.
    virtual const Signal<>& UpdateLocal() const = 0;
    virtual const Signal<>& UpdateWorld() const = 0;
    virtual const Signal<>& UpdateComplete() const = 0;

    virtual UpdateTiming Timing() const = 0;
    virtual void SetTiming(UpdateTiming timing) = 0;

    virtual bool UsesUnscaledTime() const = 0;
    virtual void SetUnscaledTime(bool isUnscaled) = 0;
};

/// What `SkeletonAnimation` and `SkeletonGraphic` have in common: all but the drawing.
class SkeletonPlayer : public ISkeletonAnimation {
public:
    std::shared_ptr<const SkeletonData> skeletonData;

    /// With none, the first of the data.
    std::string initialSkin;

    /// Looped on track 0 from the beginning, where it shows through whatever higher tracks have no keys for.
    std::string startingAnimation;

    /// Makes the skeleton and the state from the fields above, unless they are there and may stay. The first use of
    /// either does this too. Without skeleton data it does nothing.
    void Initialize(bool overwrite = false);

    bool IsValid() const { return rig || skeletonData; }

    /// Plays on and poses the skeleton. Only with manual timing does anybody else need to call it.
    void Advance(Seconds elapsed);

    std::shared_ptr<const SkeletonData> SkeletonDataAsset() const override { return skeletonData; }
    Skeleton& GetSkeleton() override { return RequireRig()->skeleton; }
    AnimationState& GetState() override { return RequireRig()->state; }
    const Signal<>& Rebuilt() const override { return rebuilt; }
    const Signal<>& UpdateLocal() const override { return updateLocal; }
    const Signal<>& UpdateWorld() const override { return updateWorld; }
    const Signal<>& UpdateComplete() const override { return updateComplete; }
    UpdateTiming Timing() const override { return timing; }
    void SetTiming(UpdateTiming value) override { timing = value; }
    bool UsesUnscaledTime() const override { return timeMode == TimeMode::Unscaled; }
    void SetUnscaledTime(bool isUnscaled) override { timeMode = isUnscaled ? TimeMode::Unscaled : TimeMode::Scaled; }

protected:
    void JoinFrameLoop();
    void LeaveFrameLoop() { playing.Dispose(); }

    /// None before it is initialised.
    const Skeleton* Posed() const { return rig ? &rig->skeleton : nullptr; }

private:
    struct Rig {
        explicit Rig(const std::shared_ptr<const SkeletonData>& data) : skeleton(data), state(data) {}

        Skeleton skeleton;
        AnimationState state;
    };

    const std::shared_ptr<Rig>& RequireRig();

    std::shared_ptr<Rig> rig;
    UpdateTiming timing = UpdateTiming::EveryFrame;
    TimeMode timeMode = TimeMode::Scaled;
    Subscription playing;

    Signal<> rebuilt;
    Signal<> updateLocal;
    Signal<> updateWorld;
    Signal<> updateComplete;
};

} // namespace Engine

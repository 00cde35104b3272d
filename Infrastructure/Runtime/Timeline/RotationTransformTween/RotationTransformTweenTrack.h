#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/FullWeightTweenMixer.h"

namespace Vastrum::Timeline::Tweens {

struct RotationTransformTweenSettings : TweenSettings {
    /// World rotations as Euler angles in degrees. The object turns the shorter way from one to the other.
    Vector3 from{0};
    Vector3 to{0};

    /// Whether the direct children are turned back, to stay upright like the cars of a big wheel.
    bool childrenHorizonAlignment = true;
};

/// Adds up the rotations of all clips at full weight. Children are left alone unless one of those aligns them.
class RotationTransformTweenMixer final : public TimelineClipMixer<Transform, RotationTransformTweenSettings> {
public:
    /// One without magnitude gives the identity, and a warning in the log.
    static Quaternion NormalizeQuaternion(Quaternion rotation);

    static Quaternion ScaleQuaternion(Quaternion rotation, float multiplier) { return rotation * multiplier; }
    static Quaternion AddQuaternions(Quaternion first, Quaternion second) { return first + second; }
    static float QuaternionMagnitude(Quaternion rotation);

private:
    void Mix(Transform& transform) override;
    static Quaternion RotationOf(const Input& input);
};

using RotationTransformTweenClip = FullWeightTweenClip<RotationTransformTweenSettings>;
using RotationTransformTweenTrack = TimelineTrack<RotationTransformTweenClip, RotationTransformTweenMixer>;

} // namespace Vastrum::Timeline::Tweens

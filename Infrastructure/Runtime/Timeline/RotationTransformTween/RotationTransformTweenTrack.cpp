/*
 * Turns an object by summing the weighted quaternions of its clips, and can counter-turn its
 * direct children. RotationOf gives each clip's unit rotation, and Mix adds these up before it
 * writes to the transform.
 */
#include "Infrastructure/Runtime/Timeline/RotationTransformTween/RotationTransformTweenTrack.h"

#include "engine/Base/Approximately.h"
#include "engine/Base/Log.h"

#include <glm/gtc/quaternion.hpp>

namespace Vastrum::Timeline::Tweens {
namespace {

/// A rotation has two quaternions. Sums make sense only of those that lie on the same side.
Quaternion OnTheSideOf(Quaternion reference, Quaternion rotation) {
    return glm::dot(reference, rotation) < 0 ? -rotation : rotation;
}

} // namespace

Quaternion RotationTransformTweenMixer::NormalizeQuaternion(Quaternion rotation) {
    const float magnitude = QuaternionMagnitude(rotation);
    if (Approximately(magnitude, 0)) {
        Log::Warning("Cannot normalize a quaternion with zero magnitude.");
        return glm::identity<Quaternion>();
    }
    return ScaleQuaternion(rotation, 1 / magnitude);
}

float RotationTransformTweenMixer::QuaternionMagnitude(Quaternion rotation) {
    return glm::length(rotation);
}

void RotationTransformTweenMixer::Mix(Transform& transform) {
    // Starts at zero, not at the identity, so that it adds nothing. Its dot product with the first
    // rotation is 0, which leaves that one's sign alone.
    Quaternion sum{0, 0, 0, 0};
    float totalWeight = 0;
    std::optional<Quaternion> childRotation;
    for (const Input& input : Inputs()) {
        if (input.weight < 1)
            continue;
        sum += OnTheSideOf(sum, RotationOf(input)) * input.weight;
        totalWeight += input.weight;
        // Uses the sum so far, so the last aligning clip decides.
        if (input.settings.childrenHorizonAlignment)
            childRotation = FromEulerAngles(-ToEulerAngles(sum));
    }
    // One clip at weight 1 replaces the present rotation entirely. With none, the present rotation
    // is written back.
    transform.SetRotation(sum + transform.Rotation() * (1 - totalWeight));
    if (childRotation)
        for (const auto& child : transform.Owner().Children())
            child->GetTransform().SetLocalRotation(*childRotation);
}

Quaternion RotationTransformTweenMixer::RotationOf(const Input& input) {
    const Quaternion from = FromEulerAngles(input.settings.from);
    // From 0 to 270 degrees about one axis, the dot product is about -0.71, so the sign flips and
    // the object turns 90 degrees the other way.
    const Quaternion to = OnTheSideOf(from, FromEulerAngles(input.settings.to));
    // Interpolating shortens a quaternion: halfway from 0 to 90 degrees its length is about 0.92.
    return NormalizeQuaternion(LerpClamped(from, to, input.settings.EvaluateCurrentCurve(input.progress)));
}

} // namespace Vastrum::Timeline::Tweens

#pragma once

#include "engine/Base/Geometry.h"
#include "engine/Scene/Component.h"

#include <glm/ext/quaternion_float.hpp>

namespace Engine {

using Quaternion = glm::quat;

/// The rotation about z, then x, then y, by angles in degrees.
Quaternion FromEulerAngles(Vector3 degrees);

/// The way back, with each angle in [0, 360).
Vector3 ToEulerAngles(Quaternion rotation);

/// Where an object stands relative to its parent; every object has one.
///
/// The game is flat: what is drawn is the projection on the xy plane, and depths merely add up.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return {local.origin, localDepth}; }
    void SetLocalPosition(Vector3 position);
    void SetLocalPosition(Vector2 position) { local.origin = position; }

    void SetLocalRotation(Quaternion rotation);

    /// The local rotation about z, in degrees anticlockwise.
    float LocalAngle() const { return ToEulerAngles(localRotation).z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(FromEulerAngles({0, 0, degrees})); }

    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    /// The product of the local scales up to the root.
    Vector3 Scale() const;

    const Affine& LocalToParent() const { return local; }
    Affine LocalToWorld() const;

private:
    const Transform* Parent() const;
    void UpdateAxes();

    Affine local;
    float localDepth = 0;
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
};

} // namespace Engine

/*
 * Keeps an object's pose relative to its parent and derives world values by climbing the parents
 * at every call, with nothing cached. The xy plane goes through affines, depth through plain sums.
 * Local rotation and scale are the source from which the affine's axes are rebuilt, so both
 * setters end in UpdateAxes.
 */
#include "engine/Scene/Transform.h"

#include "engine/Scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Quaternion FromEulerAngles(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(Quaternion rotation) {
    // With the order y, x, z, the turned z axis is (sin y cos x, -sin x, cos y cos x), which
    // yields x and y; the y parts of the other two axes yield z. The clamp keeps a rounding error
    // just beyond 1 from making asin return NaN.
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vector3 angles(std::asin(glm::clamp(-axes[2].y, -1.0f, 1.0f)), std::atan2(axes[2].x, axes[2].z),
                         std::atan2(axes[0].y, axes[1].y));
    // -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

void Transform::SetLocalPosition(Vector3 position) {
    local.origin = position;
    localDepth = position.z;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = glm::normalize(rotation);
    UpdateAxes();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    UpdateAxes();
}

Vector3 Transform::Position() const {
    Vector3 position = LocalPosition();
    for (const Transform* above = Parent(); above; above = above->Parent())
        position = {above->local.Point(position), position.z + above->localDepth};
    return position;
}

void Transform::SetPosition(Vector3 position) {
    // Undoes what Position does: under a parent at depth 3, a world depth of 5 is stored as 2.
    if (const Transform* parent = Parent())
        position = {parent->LocalToWorld().Inverse().Point(position), position.z - parent->Position().z};
    SetLocalPosition(position);
}

Quaternion Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Vector3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * localScale : localScale;
}

Affine Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::UpdateAxes() {
    // A scale of 2 turned by 60 degrees about y leaves an x axis of length 1, as its z part is
    // dropped.
    local.xAxis = localRotation * Vector3(localScale.x, 0, 0);
    local.yAxis = localRotation * Vector3(0, localScale.y, 0);
}

} // namespace Engine

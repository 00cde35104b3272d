/*
 * Holds the pose of one skeleton and turns it into placed bones and drawn sprites. Changes to the
 * pose show only after UpdateWorldTransforms(), which places the bones from their parents and then
 * lets the limbs reach for their targets. Bounds() and Draw() walk the same shown slots, so they
 * agree on what is visible.
 */
#include "engine/Skeleton/Skeleton.h"

#include "engine/Graphics/DrawList.h"

namespace Engine {

// Members are initialised in the order of their declaration, so `pose` has to be declared before
// `data`, which empties the parameter, and before `world`, which takes its size from it.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : pose(data->restPose), data(std::move(data)), world(pose.bones.size()) {
    // The parameter hides the member and has been moved from, hence Data().
    SetSkin(Data().skins.front());
    UpdateWorldTransforms();
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> newSkin) {
    skin = std::move(newSkin);
    attachments.clear();
    // Resolved once into a list that shares the parts' indices, so drawing needs no lookup by
    // name.
    for (const SkeletonData::Part& part : data->parts) {
        const bool isSwapped = skin && skin->parts.contains(part.name);
        attachments.push_back(isSwapped ? skin->parts.at(part.name) : part.attachment);
    }
}

void Skeleton::PinRoot() {
    if (data->rootMotionBone)
        pose.bones[*data->rootMotionBone].translation = Vector2{0};
}

void Skeleton::UpdateWorldTransforms() {
    // Parents have lower indices, so their maps are ready when a child is placed.
    for (BoneIndex bone = 0; bone < world.size(); ++bone)
        Place(bone);
    // Limbs come after the plain placing because they need their target's position. Bones that
    // hang from a limb are placed again, as it has moved, and later limbs see the result.
    for (const Limb& limb : data->limbs) {
        Reach(limb);
        for (const BoneIndex bone : limb.carried)
            Place(bone);
    }
}

Affine Skeleton::ParentWorld(BoneIndex bone) const {
    const std::optional<BoneIndex> parent = data->bones[bone].parent;
    // The skeleton's own scale enters at bones without a parent and passes down from there.
    return parent ? world[*parent] : Affine{{scale.x, 0}, {0, scale.y}};
}

/// Gives every sprite that shows, from back to front, with the map from its space to the skeleton's and its colour.
void Skeleton::ForEachShown(auto visit) const {
    constexpr float Unit = 1 / SpriteUnitsPerWorldUnit;
    for (SlotIndex slot = 0; slot < pose.slots.size(); ++slot) {
        const auto& [part, slotColor] = pose.slots[slot];
        if (!part || !attachments[*part].sprite)
            continue;
        const auto& [sprite, shift] = attachments[*part];
        const BoneIndex bone = data->slots[slot].bone;
        // Sprites lie where they are on the sheet, so taking off the pivot puts it at the bone's
        // origin. With a pivot of (1, 2) and no shift, the sprite point at (1, 2) world units
        // lands on (0, 0).
        const Affine sheetToBone{{Unit, 0}, {0, Unit}, -shift - data->bones[bone].pivot};
        visit(sprite, world[bone] * sheetToBone, slotColor);
    }
}

std::optional<Rect> Skeleton::Bounds() const {
    std::optional<Rect> all;
    ForEachShown([&all](const Sprite& sprite, const Affine& toSkeleton, Color) {
        const Rect box = toSkeleton.Bounds(sprite.Bounds());
        all = all ? all->Union(box) : box;
    });
    return all;
}

void Skeleton::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    ForEachShown([&](const Sprite& sprite, const Affine& toSkeleton, Color slotColor) {
        list.Add(sprite, toScreen * toSkeleton, tint * color * slotColor);
    });
}

void Skeleton::DrawRepertoire(DrawList& list, const Affine& toScreen) const {
    // Sprites go in at the skeleton's scale but without a pose, whether or not a slot shows them
    // now.
    const Affine sheetToScreen = toScreen * Affine::From({}, 0, scale / SpriteUnitsPerWorldUnit);
    for (const SkeletonData::Part& part : data->parts)
        list.Add(part.attachment.sprite, sheetToScreen);
    for (const auto& other : data->skins)
        for (const auto& [part, attachment] : other->parts)
            list.Add(attachment.sprite, sheetToScreen);
}

void Skeleton::Place(BoneIndex bone) {
    const auto& [translation, degrees, boneScale] = pose.bones[bone];
    world[bone] = ParentWorld(bone) * Affine::From(data->bones[bone].position + translation, degrees, boneScale);
}

void Skeleton::Reach(const Limb& limb) {
    const SkeletonData::Bone& upper = data->bones[limb.upper];
    // This space starts at the upper bone's rest position and ignores its posed turn and scale,
    // which the reach replaces.
    const Affine start = ParentWorld(limb.upper) * Affine{.origin = upper.position};
    const Vector2 end = start.Inverse().Point(world[limb.reach].origin);
    const Vector2 restEnd = data->bones[limb.reach].pivot - upper.pivot;
    if (!limb.lower) {
        // From a rest end of (0, -2) to an end of (0, -3), the bone grows to 1.5 times its length
        // at the same width.
        world[limb.upper] = start * TurnAndStretch(restEnd, end);
        return;
    }
    const Vector2 restJoint = data->bones[*limb.lower].position;
    const Vector2 joint = BendJoint(restJoint, restEnd, end);
    world[limb.upper] = start * TurnAndStretch(restJoint, joint);
    // The lower bone starts at the joint and is turned and stretched to cover what remains to the
    // end.
    world[*limb.lower] = start * Affine{.origin = joint} * TurnAndStretch(restEnd - restJoint, end - joint);
}

} // namespace Engine

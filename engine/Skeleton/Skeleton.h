#pragma once

#include "engine/Skeleton/SkeletonData.h"

namespace Engine {

class DrawList;

/// One character's bones and slots, in a pose. Its own space has world units, with the origin where it stands.
class Skeleton {
public:
    /// It starts at rest, in the first skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    SkeletonPose pose;

    /// Tints every part.
    Color color;

    /// Scales the whole about its origin; a negative x makes it face the other way.
    Vector2 scale{1};

    const SkeletonData& Data() const { return *data; }

    const std::shared_ptr<const Skin>& CurrentSkin() const { return skin; }

    /// With none, every part shows its own picture.
    void SetSkin(std::shared_ptr<const Skin> newSkin);
    void SetSkin(std::string_view name) { SetSkin(data->SkinNamed(name)); }

    void ResetSlots() { pose.slots = data->restPose.slots; }

    /// Takes the travel of the root-motion bone out of the pose.
    void PinRoot();

    /// Works out where the pose and the scale put the bones.
    void UpdateWorldTransforms();

    /// From the bone's space, with its pivot as the origin, to the skeleton's.
    const Affine& World(BoneIndex bone) const { return world.at(bone); }

    /// The same for the space that the bone is posed in.
    Affine ParentWorld(BoneIndex bone) const;

    /// The box around all that shows, or none when nothing does.
    std::optional<Rect> Bounds() const;

    void Draw(DrawList& list, const Affine& toScreen, Color tint = {}) const;

    /// Draws every picture of every skin at its size at rest, so that they can be rasterised ahead of time.
    void DrawRepertoire(DrawList& list, const Affine& toScreen) const;

private:
    void Place(BoneIndex bone);
    void Reach(const Limb& limb);
    void ForEachShown(auto visit) const;

    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<const Skin> skin;

    /// What the skin makes of each part.
    std::vector<Attachment> attachments;
    std::vector<Affine> world;
};

} // namespace Engine

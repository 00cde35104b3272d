#pragma once

#include "engine/Base/Clock.h"
#include "engine/Skeleton/Limb.h"
#include "engine/Skeleton/SkeletonClip.h"
#include "engine/Skeleton/Skin.h"

namespace Engine {

class JsonNode;

/// What a file under assets/skeletons holds (see docs/skeletons.md), in world units with y up. Every skeleton of one
/// kind shares it.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<BoneIndex> parent;

        /// Where it is at rest: in the skeleton's space, and measured from its parent.
        Vector2 pivot{0};
        Vector2 position{0};
    };

    struct Slot {
        std::string name;
        BoneIndex bone = 0;
    };

    struct Part {
        std::string name;
        Attachment attachment;
    };

    using SpriteLoader = std::function<Sprite(const std::string& name)>;

    /// The skeleton of this name, as in "keeper", read once. A missing or malformed file raises an `AssetError`.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);

    static std::shared_ptr<const SkeletonData> Read(const JsonNode& file, const SpriteLoader& load = Sprite::Load);

    std::optional<BoneIndex> FindBone(std::string_view name) const;

    /// A name that the data lacks raises a `KeyNotFoundError`.
    const std::shared_ptr<const SkeletonClip>& Clip(std::string_view name) const;
    const std::shared_ptr<const Skin>& SkinNamed(std::string_view name) const;

    /// The sheet of its pictures, by which errors name it.
    std::string sheet;

    /// Parents come before their children.
    std::vector<Bone> bones;
    std::vector<Limb> limbs;
    std::optional<BoneIndex> rootMotionBone;

    /// From back to front.
    std::vector<Slot> slots;
    std::vector<Part> parts;
    SkeletonPose restPose;

    /// There is at least one, and a new skeleton wears the first.
    std::vector<std::shared_ptr<const Skin>> skins;

    std::vector<std::shared_ptr<const SkeletonClip>> clips;
    Seconds defaultMix{0};
};

/// Something that stands for one kind of skeleton.
class ISkeletonDataProvider {
public:
    virtual ~ISkeletonDataProvider() = default;

    /// None while it has no skeleton.
    virtual std::shared_ptr<const SkeletonData> SkeletonDataAsset() const = 0;
};

} // namespace Engine

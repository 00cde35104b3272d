#pragma once

#include "engine/Base/JsonNode.h"
#include "engine/Skeleton/SkeletonData.h"

namespace Engine {

/// Reads all of a skeleton file but its animations, and resolves the names that those use.
class RigReader {
public:
    /// Reads the bones, the limbs and the slots into `data`.
    RigReader(const JsonNode& file, SkeletonData::SpriteLoader load, SkeletonData& data);

    /// Comes last, since a skin may swap a part that only an animation shows.
    void ReadSkins(const JsonNode& file);

    /// An unknown name fails at `place`.
    BoneIndex BoneNamed(const std::string& name, const JsonNode& place) const;
    SlotIndex SlotNamed(const std::string& name, const JsonNode& place) const;

    /// The part of this name, loaded when it is first named, or none for null.
    std::optional<PartIndex> Part(const JsonNode& name);

private:
    void ReadBone(const JsonNode& node);
    void ReadLimb(const JsonNode& node);
    void CheckLimb(const Limb& limb, const JsonNode& node) const;
    void ReadSlot(const JsonNode& node);
    Skin ReadSkin(std::string name, const JsonNode& node) const;
    Attachment ReadAttachment(const JsonNode& id) const;
    Vector2 ShiftOf(std::string_view id) const;
    BoneIndex Bone(const JsonNode& name) const { return BoneNamed(name.Text(), name); }

    SkeletonData::SpriteLoader load;
    SkeletonData& data;
    std::vector<std::pair<std::string, Vector2>> shifts;
};

} // namespace Engine

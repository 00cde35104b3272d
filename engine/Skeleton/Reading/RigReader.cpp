/*
 * Fills the skeleton data from the file and turns names into indices, failing at the node that
 * holds a bad name. The constructor reads in order of need: sheet and shifts for the sprites, then
 * bones, then the limbs and slots that refer to them. Parts are loaded as slots and, later,
 * animations name them through Part(). ReadSkins() must follow the animations, because it accepts
 * only parts that are known by then.
 */
#include "engine/Skeleton/Reading/RigReader.h"

#include "engine/Base/Errors.h"
#include "engine/Skeleton/Reading/SheetValues.h"

#include <fmt/core.h>

namespace Engine {

namespace {

template <class T>
std::optional<std::size_t> IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

std::string NewName(const JsonNode& node, const auto& taken) {
    std::string name = node.Text();
    if (IndexOf(taken, name))
        node.Fail(fmt::format("the name \"{}\" is taken", name));
    return name;
}

/// The bones below the limb, but for its own.
std::vector<BoneIndex> CarriedBy(const Limb& limb, const std::vector<SkeletonData::Bone>& bones) {
    std::vector<BoneIndex> carried;
    // One pass is enough because a parent is listed before its children. It also leaves the list
    // in ascending order, which the binary searches here and in CheckLimb need. With parents 1 for
    // bone 2, 2 for bone 3 and 0 for bone 4, a limb with upper bone 1 collects 2 and 3.
    for (BoneIndex bone = limb.upper + 1; bone < bones.size(); ++bone) {
        const std::optional<BoneIndex> parent = bones[bone].parent;
        if (parent && (parent == limb.upper || std::ranges::binary_search(carried, *parent)))
            carried.push_back(bone);
    }
    // The lower bone goes only now, since its children were found through it. Without a lower bone
    // nothing matches and nothing is removed.
    std::erase(carried, limb.lower);
    return carried;
}

} // namespace

RigReader::RigReader(const JsonNode& file, SkeletonData::SpriteLoader load, SkeletonData& data)
    : load(std::move(load)), data(data) {
    data.sheet = file["sheet"].Text();
    for (const auto& [pattern, shift] : SheetValues::MembersOf(file, "shifts"))
        shifts.emplace_back(pattern, SheetValues::Point(shift));
    for (const JsonNode& bone : file["bones"].Items())
        ReadBone(bone);
    for (const JsonNode& limb : SheetValues::ItemsOf(file, "limbs"))
        ReadLimb(limb);
    for (const JsonNode& slot : file["slots"].Items())
        ReadSlot(slot);
    if (const auto bone = file.Find("rootMotion"))
        data.rootMotionBone = Bone(*bone);
}

void RigReader::ReadSkins(const JsonNode& file) {
    for (const auto& [name, skin] : SheetValues::MembersOf(file, "skins"))
        data.skins.push_back(std::make_shared<Skin>(ReadSkin(name, skin)));
    // The Skeleton constructor puts on the first skin, so there has to be one.
    if (data.skins.empty())
        data.skins.push_back(std::make_shared<Skin>("default"));
}

BoneIndex RigReader::BoneNamed(const std::string& name, const JsonNode& place) const {
    // While bones are being read this finds only the earlier ones. A parent therefore has a lower
    // index than its child, and Skeleton relies on that to place bones in one pass.
    if (const auto bone = data.FindBone(name))
        return *bone;
    place.Fail(fmt::format("no bone \"{}\" comes before this", name));
}

SlotIndex RigReader::SlotNamed(const std::string& name, const JsonNode& place) const {
    if (const auto slot = IndexOf(data.slots, name))
        return *slot;
    place.Fail(fmt::format("there is no slot \"{}\"", name));
}

std::optional<PartIndex> RigReader::Part(const JsonNode& name) {
    if (name.IsNull())
        return std::nullopt;
    if (const auto known = IndexOf(data.parts, name.Text()))
        return known;
    data.parts.push_back({name.Text(), ReadAttachment(name)});
    return data.parts.size() - 1;
}

void RigReader::ReadBone(const JsonNode& node) {
    SheetValues::AllowOnly(node, {"name", "parent", "pivot"});
    SkeletonData::Bone bone{.name = NewName(node["name"], data.bones)};
    if (const auto parent = node.Find("parent"))
        bone.parent = Bone(*parent);

    // Pivots are points on the sheet, while a position is relative to the parent. A pivot of (1,
    // 5) under a parent at (1, 2) gives the position (0, 3). Without a pivot the bone sits on its
    // parent's.
    const Vector2 parentPivot = bone.parent ? data.bones[*bone.parent].pivot : Vector2{0};
    bone.pivot = node.Find("pivot") ? SheetValues::Point(node["pivot"]) : parentPivot;
    bone.position = bone.pivot - parentPivot;
    data.bones.push_back(std::move(bone));
    // The rest pose shares the bones' indices, so both lists grow together.
    data.restPose.bones.emplace_back();
}

void RigReader::ReadLimb(const JsonNode& node) {
    SheetValues::AllowOnly(node, {"bones", "reach"});
    const std::vector<JsonNode> bones = SheetValues::Row(node["bones"], 1, 2);
    Limb limb{.upper = Bone(bones.front()), .reach = Bone(node["reach"])};
    if (bones.size() > 1)
        limb.lower = Bone(bones.back());
    limb.carried = CarriedBy(limb, data.bones);
    CheckLimb(limb, node);
    data.limbs.push_back(std::move(limb));
}

void RigReader::CheckLimb(const Limb& limb, const JsonNode& node) const {
    const SkeletonData::Bone& last = data.bones[limb.lower.value_or(limb.upper)];
    if (limb.lower && last.parent != limb.upper)
        node["bones"].Fail("the second bone must be a child of the first");
    // A limb that carried its own target would move it while reaching. The lower bone is not in
    // `carried`, but as a target it fails the next check, its pivot being equal to itself.
    if (limb.reach == limb.upper || std::ranges::binary_search(limb.carried, limb.reach))
        node["reach"].Fail("the bone must not hang from the limb");
    // TurnAndStretch inverts a map built on these rest lengths, which cannot be done when one is
    // zero.
    if (last.pivot == data.bones[limb.reach].pivot || (limb.lower && last.position == Vector2{0}))
        node.Fail("a bone of the limb has no length");
}

void RigReader::ReadSlot(const JsonNode& node) {
    SheetValues::AllowOnly(node, {"name", "bone", "part", "color"});
    data.slots.push_back({NewName(node["name"], data.slots), Bone(node["bone"])});
    const auto color = node.Find("color");
    // Without a "part" member the slot shows the part that bears its own name.
    data.restPose.slots.push_back(
        {.part = Part(node.Find("part").value_or(node["name"])), .color = color ? SheetValues::Tint(*color) : Color{}});
}

Skin RigReader::ReadSkin(std::string name, const JsonNode& node) const {
    Skin skin{std::move(name)};
    for (const auto& [part, id] : node.Members()) {
        if (!IndexOf(data.parts, part))
            id.Fail(fmt::format("no slot or animation shows a part \"{}\"", part));
        // Null stores an empty attachment instead of skipping the entry, so the skin hides the
        // part rather than leaving its usual sprite.
        skin.parts[part] = id.IsNull() ? Attachment{} : ReadAttachment(id);
    }
    return skin;
}

Attachment RigReader::ReadAttachment(const JsonNode& id) const {
    const std::string name = id.Text();
    try {
        // A sprite that cannot be loaded is reported at the node that names it.
        return {load(fmt::format("{}#{}", data.sheet, name)), ShiftOf(name)};
    } catch (const AssetError& error) {
        id.Fail(error.what());
    }
}

Vector2 RigReader::ShiftOf(std::string_view id) const {
    // The first match wins, so a narrow pattern must come before a wide one: after "arm*", an
    // entry for "arm_left" is never reached.
    for (const auto& [pattern, shift] : shifts)
        if (pattern.ends_with('*') ? id.starts_with(pattern.substr(0, pattern.size() - 1)) : id == pattern)
            return shift;
    return Vector2{0};
}

} // namespace Engine

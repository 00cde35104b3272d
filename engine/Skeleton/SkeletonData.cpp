/*
 * Loads each skeleton once by name and finds bones, clips and skins in its data by linear search.
 * A missing bone gives an empty result, while a missing clip or skin raises an error.
 */
#include "engine/Skeleton/SkeletonData.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"
#include "engine/Base/JsonNode.h"
#include "engine/Base/ProcessWide.h"

#include <fmt/core.h>

namespace Engine {

namespace {

using LoadedSkeletons = std::map<std::string, std::shared_ptr<const SkeletonData>>;

// The result refers to an element of the list itself, so it holds only while that list stays as it
// is.
template <class T>
const std::shared_ptr<const T>& Named(const std::vector<std::shared_ptr<const T>>& items, std::string_view name,
                                      std::string_view kind, std::string_view sheet) {
    const auto found = std::ranges::find(items, name, &T::name);
    if (found == items.end())
        throw KeyNotFoundError(fmt::format("The skeleton of {} has no {} \"{}\".", sheet, kind, name));
    return *found;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    // This refers to the map's own entry, so filling it is what caches the data. When loading
    // throws, the entry stays null and the next call tries again.
    auto& data = ProcessWide<LoadedSkeletons>()[name];
    if (!data)
        data = Read(JsonNode::Load(Files::Shipped(fmt::format("assets/skeletons/{}.json", name))));
    return data;
}

std::optional<BoneIndex> SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional<BoneIndex>(found - bones.begin());
}

const std::shared_ptr<const SkeletonClip>& SkeletonData::Clip(std::string_view name) const {
    return Named(clips, name, "animation", sheet);
}

const std::shared_ptr<const Skin>& SkeletonData::SkinNamed(std::string_view name) const {
    return Named(skins, name, "skin", sheet);
}

} // namespace Engine

/*
 * Builds the complete skeleton data from a file. RigReader first supplies the bones and slots,
 * then a ClipReader for each animation resolves its names through it, and the skins follow. All
 * timed lists pass through ForEachKey, which checks the form and order of the keys and tracks the
 * length of the clip.
 */
#include "engine/Skeleton/Reading/RigReader.h"
#include "engine/Skeleton/Reading/SheetValues.h"

#include <span>

namespace Engine {

namespace {

/// Reads one animation.
class ClipReader {
public:
    ClipReader(std::string name, RigReader& rig) : clip{.name = std::move(name)}, rig(rig) {}

    // Callable only on a temporary, since it moves the finished clip out and leaves the reader
    // spent.
    SkeletonClip Read(const JsonNode& node) && {
        SheetValues::AllowOnly(node, {"duration", "bones", "slots", "events"});
        for (const auto& [name, keys] : SheetValues::MembersOf(node, "bones"))
            ReadBone(rig.BoneNamed(name, keys), keys);
        for (const auto& [name, keys] : SheetValues::MembersOf(node, "slots"))
            ReadSlot(rig.SlotNamed(name, keys), keys);
        ForEachKey(node, "events", 1, 1,
                   [this](float time, Values key) { clip.events.push_back({time, key[0].Text()}); });
        // Read after the keys, when the clip's duration is the time of its latest key. The file
        // can only lengthen it: with a last key at 1.5, a duration of 2 is taken and one of 1
        // fails.
        if (const auto duration = node.Find("duration"))
            clip.duration = SheetValues::Time(*duration, clip.duration);
        return std::move(clip);
    }

private:
    /// What follows the time in a key.
    using Values = std::span<const JsonNode>;

    void ReadBone(BoneIndex bone, const JsonNode& node) {
        SheetValues::AllowOnly(node, {"translate", "rotate", "scale"});
        // The reference holds because no further entry is added to the list until this bone is
        // done.
        SkeletonClip::BoneKeys& keys = clip.bones.emplace_back(bone);
        ReadCurve(node, "translate", 2, keys.translation,
                  [](Values key) { return SheetValues::Point(key[0], key[1]); });
        ReadCurve(node, "rotate", 1, keys.rotation, [](Values key) { return SheetValues::Angle(key[0]); });
        ReadCurve(node, "scale", 2, keys.scale, [](Values key) { return SheetValues::Scale(key[0], key[1]); });
    }

    void ReadSlot(SlotIndex slot, const JsonNode& node) {
        SheetValues::AllowOnly(node, {"color", "part"});
        SkeletonClip::SlotKeys& keys = clip.slots.emplace_back(slot);
        ReadCurve(node, "color", 1, keys.color, [](Values key) { return SheetValues::Tint(key[0]); });
        // Naming a part here may add it to the data, which is why the skins have to wait.
        ForEachKey(node, "part", 1, 1, [&](float time, Values key) { keys.parts.push_back({time, rig.Part(key[0])}); });
    }

    void ReadCurve(const JsonNode& owner, std::string_view name, std::size_t valueSize, auto& keys, auto readValue) {
        ForEachKey(owner, name, valueSize, valueSize + 1, [&](float time, Values key) {
            // An easing is present when there is one value more than needed. In [0.5, 10, 20,
            // "in"] a translation has three after the time, so the last is the easing.
            keys.Add(time, readValue(key),
                     key.size() > valueSize ? SheetValues::Easing(key.back()) : KeyEasing::Linear);
        });
    }

    void ForEachKey(const JsonNode& owner, std::string_view name, std::size_t leastValues, std::size_t mostValues,
                    auto read) {
        float time = 0;
        for (const JsonNode& key : SheetValues::ItemsOf(owner, name)) {
            // The counts passed in leave out the time, hence the one more.
            const std::vector<JsonNode> row = SheetValues::Row(key, leastValues + 1, mostValues + 1);
            // The previous time is the lower limit for the next, which gives Keys::Add the order
            // it requires. Times of 0, 1 and 0.5 fail at the third key.
            time = SheetValues::Time(row.front(), time);
            clip.duration = std::max(clip.duration, time);
            // The span points into `row`, so `read` must not keep it beyond the call.
            read(time, Values(row).subspan(1));
        }
    }

    SkeletonClip clip;
    RigReader& rig;
};

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Read(const JsonNode& file, const SpriteLoader& load) {
    SheetValues::AllowOnly(file,
                           {"sheet", "mix", "rootMotion", "bones", "limbs", "slots", "skins", "shifts", "animations"});
    const auto data = std::make_shared<SkeletonData>();
    RigReader rig(file, load, *data);
    for (const auto& [name, clip] : SheetValues::MembersOf(file, "animations"))
        data->clips.push_back(std::make_shared<SkeletonClip>(ClipReader(name, rig).Read(clip)));
    rig.ReadSkins(file);
    if (const auto mix = file.Find("mix"))
        data->defaultMix = Seconds(SheetValues::Time(*mix));
    return data;
}

} // namespace Engine

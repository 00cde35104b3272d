#include "engine/Base/Errors.h"
#include "engine/Base/JsonNode.h"
#include "engine/Graphics/DrawList.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/Skeleton.h"

namespace {

using namespace Engine;

Sprite LoadSquare(const std::string&) {
    static const Sprite square = Sprite::Paint({Vector2{0}, Vector2{1}}, [](cairo_t*) {});
    return square;
}

/// Whatever the reader accepts must also be safe to play and to draw.
void PlayAll(const std::shared_ptr<const SkeletonData>& data) {
    Skeleton skeleton(data);
    AnimationState state(data);
    DrawList list;
    skeleton.SetSkin(data->skins.back());
    for (const auto& clip : data->clips) {
        state.SetAnimation(0, clip, true);
        state.SetAnimation(1, clip, false);
        for (const Seconds step : {0.0s, 0.1s, 2.0s}) {
            state.Update(step);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransforms();
            skeleton.Draw(list, {});
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    try {
        PlayAll(SkeletonData::Read(JsonNode::Parse({bytes, size}, "fuzzed.json"), LoadSquare));
    } catch (const AssetError&) {
        // This is how a malformed file is meant to end.
    }
    return 0;
}

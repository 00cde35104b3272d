/*
 * Times the update and composing of one scene full of animated skeletons. The scene is filled
 * before the timed loop, and each iteration then steps the frame loop by a sixtieth of a second
 * and composes into one reused list.
 */
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Frame.h"
#include "engine/Scene/Scenes.h"
#include "engine/Skeleton/Components/SkeletonRootMotion.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

void AddWalker(const std::string& kind, std::string_view walk) {
    SceneObject& walker = Scenes::Active().AddChild(kind);
    auto& skeleton = walker.Add<SkeletonAnimation>(SkeletonData::Load(kind));
    // The two loops run on separate tracks, so the walk does not replace the blink.
    skeleton.GetState().SetAnimation(0, "blink", true);
    skeleton.GetState().SetAnimation(1, walk, true);
    walker.Add<SkeletonRootMotion>(skeleton);
}

/// The keeper and ten grumkins, which is as crowded as a level gets.
void UpdateAndComposeElevenSkeletons(benchmark::State& state) {
    Scenes::Active().AddChild("Camera").Add<Camera>();
    Scenes::Active()
        .AddChild("Keeper")
        .Add<SkeletonAnimation>(SkeletonData::Load("keeper"))
        .GetState()
        .SetAnimation(0, "idle", true);
    // Five pairs make ten walkers, and the keeper is the eleventh skeleton.
    for (int pair = 0; pair < 5; ++pair) {
        AddWalker("stilter", "stalk-slow");
        AddWalker("fuzzball", "march-brisk");
    }
    DrawList list;
    for ([[maybe_unused]] const auto frame : state) {
        FrameLoop::Step(1.0s / 60);
        Frame::Compose(list);
    }
    state.counters["quads"] = static_cast<double>(list.Quads().size());
    // The library may call this function several times while it settles on an iteration count, and
    // skeletons left behind would add to the next call's load.
    Scenes::UnloadAll();
}

BENCHMARK(UpdateAndComposeElevenSkeletons)->Unit(benchmark::kMicrosecond);

} // namespace

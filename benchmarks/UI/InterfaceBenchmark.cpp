/*
 * Times frames of a large scrolling interface under three loads: stepped only, stepped and
 * composed, and changed before composing. RunFrames builds the interface, steps it in the timed
 * loop and calls the given function after each step, so that function's work is timed too. The
 * benchmarks differ only in what they pass to it.
 */
#include "engine/Graphics/Frame.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutGroups.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using namespace Engine::UI;

void AddTile(SceneObject& grid, int number) {
    SceneObject& tile = grid.AddChild("Tile");
    tile.Add<Image>(Sprite::Load("ui/shapes#card"), Insets{48, 58, 48, 70});
    tile.Add<Button>();
    tile.Add<ColumnLayout>(LineSettings{.padding = Insets::All(24)});
    tile.AddChild("Picture").Add<Image>(Sprite::Load("ui/badges#medal"), ImageMode::KeepAspect);
    tile.AddChild("Title").Add<Label>("Multiplication").Rectangle().SetFit(Fit::Height);
    tile.AddChild("Score").Add<Label>(std::to_string(number) + "/60").Rectangle().SetFit(Fit::Height);
}

/// Sixty tiles in a scrolling grid, which is more than any screen of the game holds.
SceneObject& BuildInterface() {
    SceneObject& canvas = Scenes::Active().AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectMask>();
    SceneObject& grid = canvas.AddChild("Grid");
    RectTransform& content = grid.Add<GridLayout>(GridSettings{.cellSize = {380, 300}}).Rectangle();
    // The content spans the width between its two top anchors and takes its height from the rows
    // of tiles, so it can grow taller than the view that scrolls it.
    content.SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top).SetFit(Fit::Height);
    canvas.Add<ScrollView>().content = content;
    for (int number = 0; number < 60; ++number)
        AddTile(grid, number);
    return grid;
}

// Building and unloading stay outside the timed loop. Unloading also lets the next call begin
// without this call's sixty tiles.
void RunFrames(benchmark::State& state, const std::function<void(SceneObject& grid)>& eachFrame) {
    SceneObject& grid = BuildInterface();
    for ([[maybe_unused]] const auto frame : state) {
        FrameLoop::Step(1.0s / 60);
        eachFrame(grid);
    }
    Scenes::UnloadAll();
}

void StillAndUnseen(benchmark::State& state) {
    RunFrames(state, [](SceneObject&) {});
}

void Composed(benchmark::State& state) {
    DrawList list;
    RunFrames(state, [&](SceneObject&) { Frame::Compose(list); });
    // The list belongs to this function, so the last picture can still be counted after RunFrames
    // has unloaded the scene.
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}

/// The worst frame: the hierarchy changes, all is laid out anew, the mouse moves and the picture is composed.
void ChangedAndComposed(benchmark::State& state) {
    DrawList list;
    RunFrames(state, [&](SceneObject& grid) {
        SceneObject& tile = *grid.Children().back();
        // Switching the last tile off and on again makes the grid alternate between 59 and 60
        // active tiles, so no frame finds it as the one before left it.
        tile.SetActive(!tile.IsActive());
        Input::Current().Push(PointerInput{.position = {600, 300}});
        Frame::Compose(list);
    });
}

BENCHMARK(StillAndUnseen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Composed)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChangedAndComposed)->Unit(benchmark::kMicrosecond);

} // namespace

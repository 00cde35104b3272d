/*
 * Fills a root object with a fixed scene that keeps a frame busy: backdrops, walking skeletons,
 * particle bursts and an interface with a formula and buttons. BuildCrowdedLevel calls one helper
 * for each kind of content. World objects are made by AddAt at a position local to the root, and
 * interface ones by AddWidget, which places them by an anchor on the canvas. The layout uses no
 * random numbers, so it is the same in each run.
 */
#include "benchmarks/Frame/CrowdedLevel.h"

#include "engine/Graphics/Camera.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/MathLabel.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// The height at which the characters are placed, in the root's units.
constexpr float Ground = -1.95f;

SceneObject& AddAt(SceneObject& parent, Vector2 position) {
    SceneObject& object = parent.AddChild("Object");
    object.GetTransform().SetLocalPosition(position);
    return object;
}

void AddScenery(SceneObject& root) {
    // The names complete sprite keys such as `backdrops/meadow#sky`. They are strings rather than
    // literals because two character pointers cannot be joined with +.
    for (const std::string layer : {"sky", "far", "near", "ground"})
        AddAt(root, {-12.8f, 5.4f}).Add<SpriteRenderer>(Sprite::Load("backdrops/meadow#" + layer)).pivot.reset();
    AddAt(root, {-7.5f, 0.2f}).Add<SpriteRenderer>(Sprite::Load("backdrops/props#gate"));
    AddAt(root, {-6, 4}).Add<SpriteRenderer>(Sprite::Load("backdrops/props#cloud-1"));
    AddAt(root, {6, 3.5f}).Add<SpriteRenderer>(Sprite::Load("backdrops/props#cloud-3"));
}

// The final `true` loops the animation, so the character still moves in late frames.
void AddCharacter(SceneObject& root, float x, const std::string& kind, std::string_view animation) {
    AddAt(root, {x, Ground})
        .Add<SkeletonAnimation>(SkeletonData::Load(kind))
        .GetState()
        .SetAnimation(0, animation, true);
}

void AddCharacters(SceneObject& root) {
    constexpr std::array Walks{std::pair{"boulder", "stomp-slow"}, std::pair{"fuzzball", "hop-brisk"},
                               std::pair{"toadstool", "waddle-slow"}, std::pair{"stilter", "stalk-brisk"},
                               std::pair{"jelly", "ooze-slow"}};
    AddCharacter(root, -7, "keeper", "idle");
    for (int index = 0; index < 10; ++index) {
        // The remainder runs through the five kinds twice: index 7 gives entry 2, the toadstool,
        // at x = -3 + 1.3 * 7 = 6.1. The last walker stands at 8.7.
        const auto& [kind, walk] = Walks[index % Walks.size()];
        AddCharacter(root, -3 + 1.3f * static_cast<float>(index), kind, walk);
    }
}

void AddBurst(SceneObject& root, float x, const std::string& picture) {
    const ParticleStyle style{.sprites = {Sprite::Load("effects#" + picture), Sprite::Load("effects#spark")},
                              .burst = 30,
                              .speed = {3, 8},
                              .lifetime = {0.9f, 1.4f},
                              .spin = {-300, 300},
                              .scale = {0.6f, 1.2f},
                              .gravity = 5,
                              .drag = 2,
                              .endGrowth = 0.5f};
    // Without the loop a system would have a single burst of 30 to show, and later frames would
    // have less to draw.
    AddAt(root, {x, 0}).Add<ParticleSystem>(style).loop = true;
}

// Positions count from the anchor with y upwards, so widgets at the top have a negative y and
// those at the bottom a positive one.
SceneObject& AddWidget(SceneObject& canvas, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneObject& widget = canvas.AddChild("Widget");
    RectTransform::Of(widget).Place(anchor, position, size);
    return widget;
}

void AddButton(SceneObject& canvas, Vector2 anchor, Vector2 position, const std::string& text) {
    SceneObject& button = AddWidget(canvas, anchor, position, {140, 140});
    button.Add<Image>(Sprite::Load("ui/shapes#button-plum"), Insets{44, 56, 44, 60});
    button.Add<Button>();
    button.AddChild("Label").Add<Label>(text, TextStyle{.size = 72});
}

void AddInterface(SceneObject& canvas) {
    canvas.Add<Canvas>();
    SceneObject& panel = AddWidget(canvas, Anchor::Top, {0, -20}, {900, 260});
    panel.Add<Image>(Sprite::Load("ui/shapes#problem-panel"), Insets{56, 72, 56, 68});
    // The raw string keeps the formula's backslashes as they are. A fraction and a power make the
    // label lay out more than a plain row of digits.
    panel.AddChild("Problem").Add<MathLabel>(R"(\(\frac{3}{4} + {2}^{3} = ?\))", 110);
    // Steps of 157 leave gaps of 17 between buttons 140 wide; the last, labelled 11, is at x = 20
    // + 157 * 11 = 1747.
    for (int key = 0; key < 12; ++key)
        AddButton(canvas, Anchor::BottomLeft, {20 + 157 * key, 60}, std::to_string(key));
    AddButton(canvas, Anchor::TopLeft, {20, -20}, "II");
    AddButton(canvas, Anchor::TopRight, {-20, -20}, "20");
}

} // namespace

void BuildCrowdedLevel(SceneObject& root) {
    root.AddChild("Camera").Add<Camera>();
    AddScenery(root);
    AddCharacters(root);
    AddBurst(root, -3, "leaf");
    AddBurst(root, 1, "bubble");
    AddBurst(root, 5, "confetti-berry");
    // AddInterface makes a canvas of the object it is given, so it gets a child of its own and not
    // the root, which also holds the world's objects.
    AddInterface(root.AddChild("Interface"));
}

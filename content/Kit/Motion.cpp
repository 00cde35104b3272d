/*
 * Adds movement to nodes: entrances, a floating effect and a hand that shows where to tap.
 * WithEntrance only prepares a node's animation, and PlayEntrances starts those under a node one
 * after another. Floating and PointAt need no such second call.
 */
#include "content/Kit/Motion.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Kit/Pictures.h"
#include "engine/UI/Canvas.h"
#include "game/App/UI/Helpers/HelpPointer.h"
#include "game/App/UI/UIAnimation/AnimationSequences.h"
#include "game/App/UI/UIAnimation/TweenAnimations.h"
#include "game/Environment/FloatingEffect.h"

namespace Content::Kit {

using Ondrel::MirrowfenGame::AnimationComponent;

// Fades the node in while it grows from 0.9 of its size. `runOnStart` is left alone here, as the
// start is up to PlayEntrances.
Node WithEntrance(Node node) {
    const auto fade = std::make_shared<Ondrel::MirrowfenGame::CanvasGroupFadeAnimation>();
    fade->target = node.Add<UI::CanvasGroup>();

    const auto growth = std::make_shared<Ondrel::MirrowfenGame::TransformScaleAnimation>();
    growth->target = node.Object().GetTransform();
    growth->from = Vector3(0.9f);

    const auto both = std::make_shared<Ondrel::MirrowfenGame::ParallelAnimationSequence>();
    both->animations = {fade, growth};
    node.Add<AnimationComponent>().animationSequence = both;
    return node;
}

// The node must have a parent, because the player is added there.
void PlayEntrances(Node node) {
    const auto entrances = std::make_shared<Ondrel::MirrowfenGame::RunChildAnimationsSequentially>();
    entrances->parents = {node};

    // Beside the node, or else it would find itself among the entrances.
    auto& player = node.Object().Parent()->AddChild("Entrances").Add<AnimationComponent>();
    player.animationSequence = entrances;
    player.runOnStart = true;
}

Node Floating(Node parent, float height) {
    const Node floating = parent.Child("Floating");
    auto& effect = floating.Add<FloatingEffect>();
    effect.target = floating.Object().GetTransform();
    effect.height = height * UI::Canvas::ScaleFactor();
    effect.speed = 2s;
    return floating;
}

void PointAt(Node parent, Vector2 offset) {
    // As a pivot, this puts the tip of the finger, about 48 from the left and 6 below the top of
    // the 122 by 141 hand, on the ring's centre.
    constexpr Vector2 Fingertip{60.0f / 152, 1 - 8.0f / 176};
    constexpr Vector2 Lifted{22, -38};

    const Node pointer = parent.Child("HelpPointer").Place(Anchor::Center, offset, {});
    const Node help = pointer.Child("HelpHand");
    const Widget ripple = Shape(help, "ring").Size(Vector2(150));
    ripple->blocksPointer = false;
    const Node hand = Picture(help, "ui/badges#hand").Size({122, 141}).Pivot(Fingertip);
    pointer.Add<HelpPointer>();

    // Each pair is a start and a duration. The hand comes down until 350 ms, rests, and lifts from
    // 550 to 1200 ms, which is the length of the loop. The ring spreads from 300 to 900 ms, just
    // before the finger lands, and fades over the last 400 ms of that.
    Vastrum::Timeline::Storyboard(help)
        .Slide(hand, Lifted, {}, {0ms, 350ms})
        .Slide(hand, {}, Lifted, {550ms, 650ms})
        .Scale(ripple, 0, 1, {300ms, 600ms})
        .Fade(ripple, 1, 0, {500ms, 400ms})
        .AutoPlay(WrapMode::Loop);
}

} // namespace Content::Kit

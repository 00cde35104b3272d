/*
 * Draws a night scene for loading screens: stars and hills, a road of pebbles with a walking
 * keeper, and an empty node that is returned for the caller's picture. The keeper walks on the
 * spot while the pebbles slide to the left, which together look like travel. Both run on unscaled
 * time, so they keep moving when the game's time is stopped.
 */
#include "content/Loading/Cover.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Kit/Pictures.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"
#include "engine/UI/Canvas.h"

namespace Content {

namespace {

void AddNightSky(Kit::Node cover) {
    struct Star {
        // A fraction of the sky's width and height, measured from the bottom left.
        Vector2 place;
        float size;
    };
    // They keep clear of the picture, also on the narrowest screen.
    static constexpr std::array<Star, 13> Stars{{
        {{0.04f, 0.68f}, 28},
        {{0.07f, 0.40f}, 40},
        {{0.10f, 0.88f}, 52},
        {{0.15f, 0.56f}, 22},
        {{0.20f, 0.32f}, 24},
        {{0.25f, 0.93f}, 26},
        {{0.74f, 0.94f}, 24},
        {{0.80f, 0.33f}, 30},
        {{0.85f, 0.64f}, 24},
        {{0.89f, 0.87f}, 56},
        {{0.91f, 0.47f}, 44},
        {{0.96f, 0.70f}, 28},
        {{0.97f, 0.31f}, 20},
    }};
    const Kit::Node sky = cover.Child("Sky");
    sky.Add<UI::Image>().SetColor(Palette::Night);
    for (const Star& star : Stars)
        Kit::Picture(sky, "ui/night#star").Size(Vector2(star.size)).At(star.place);
    Kit::Picture(sky, "ui/night#hills").At(Anchor::Bottom);
}

void AddPebbles(Kit::Node road) {
    using namespace Vastrum::Timeline;
    constexpr int PebblesToEachSide = 4;
    constexpr float Spacing = 64;
    // Linear, so that the speed stays even where one loop runs into the next.
    const Beat stride{0s, 250ms, Tweens::TweenType::Linear};

    // Each pebble moves up one place in a stride, and fades towards the ends of the road.
    const auto alphaAt = [](int place) { return 1 - static_cast<float>(std::abs(place)) / PebblesToEachSide; };
    Storyboard walk(road, TimeMode::Unscaled);
    // Eight pebbles, at places -3 to 4. Each ends its stride with the position and alpha its left
    // neighbour began with, so the loop shows no seam. The pebble at 4 comes in from alpha 0 to
    // 0.25, the one at 1 goes from 0.75 to 1, and the one at -3 fades from 0.25 to 0.
    for (int place = 1 - PebblesToEachSide; place <= PebblesToEachSide; ++place) {
        const Kit::Widget pebble = Kit::Picture(road, "ui/shapes#circle");
        pebble.Place(Anchor::Center, {static_cast<float>(place) * Spacing, -26}, {16, 16})->SetColor(Palette::Sun);
        walk.Slide(pebble, {0, 0}, {-Spacing, 0}, stride).Fade(pebble, alphaAt(place), alphaAt(place - 1), stride);
    }
    walk.AutoPlay(WrapMode::Loop);
}

void AddWalkingKeeper(Kit::Node road) {
    constexpr float Scale = 0.55f;
    auto& keeper = road.Child("Keeper").Add<SkeletonGraphic>(SkeletonData::Load("keeper"));
    keeper.startingAnimation = "walk";
    keeper.SetUnscaledTime(true);
    keeper.GetTransform().SetLocalScale(Vector3(Scale));
}

} // namespace

Kit::Node BuildCover(SceneObject& root) {
    root.Add<UI::Canvas>(Layer::Cover);
    root.Add<UI::CanvasGroup>().blocksPointer = false;
    const Kit::Node cover(root);
    AddNightSky(cover);

    const Kit::Node road = cover.Child("Road").Place(Anchor::Bottom, {0, 50}, {600, 70});
    AddPebbles(road);
    AddWalkingKeeper(road);
    return cover.Child("Picture").Place(Anchor::Center, {0, 130}, {900, 640});
}

} // namespace Content

#include "content/Loading/Cover.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace Content {

using namespace Engine;

namespace {

constexpr int CoverOrder = 20'000;
constexpr float RoadHeight = 70;

void AddPebbles(SceneObject& road) {
    constexpr int PebblesToEachSide = 4;
    constexpr float Spacing = 64;
    constexpr Seconds Stride = 250ms;
    constexpr Color Pebble = Color::Hex(0xFFE68C);

    // Each pebble moves up one place in a stride, and fades towards the ends of the road.
    const auto alphaAt = [](int place) { return 1 - static_cast<float>(std::abs(place)) / PebblesToEachSide; };
    const Vastrum::Timeline::Beat stride{0s, Stride, Vastrum::Timeline::Tweens::TweenType::Linear};
    Vastrum::Timeline::Storyboard walk(road, TimeMode::Unscaled);
    for (int place = 1 - PebblesToEachSide; place <= PebblesToEachSide; ++place) {
        SceneObject& object = road.AddChild("Pebble");
        auto& pebble = object.Add<UI::Image>(Sprite::Load("ui/shapes#circle"));
        pebble.SetColor(Pebble);
        pebble.Rectangle().Place(UI::Anchor::Center, {static_cast<float>(place) * Spacing, -22}, {16, 16});
        walk.Slide(object, {0, 0}, {-Spacing, 0}, stride).Fade(object, alphaAt(place), alphaAt(place - 1), stride);
    }
    walk.AutoPlay(WrapMode::Loop);
}

void AddWalkingKeeper(SceneObject& road) {
    constexpr float Scale = 0.55f;
    auto& keeper = road.AddChild("Keeper").Add<SkeletonGraphic>(SkeletonData::Load("keeper"));
    keeper.startingAnimation = "walk";
    keeper.SetUnscaledTime(true);
    keeper.GetTransform().SetLocalScale(Vector3(Scale));
}

} // namespace

SceneObject& BuildCover(SceneObject& root) {
    root.Add<UI::Canvas>(CoverOrder);
    root.Add<UI::CanvasGroup>().blocksPointer = false;
    root.AddChild("Night").Add<UI::Image>().SetColor(CoverColor);

    SceneObject& picture = root.AddChild("Picture");
    UI::RectTransform::Of(picture).Place(UI::Anchor::Center, {0, 150}, {900, 640});

    SceneObject& road = root.AddChild("Road");
    UI::RectTransform::Of(road).Place(UI::Anchor::Bottom, {0, RoadHeight}, {600, RoadHeight});
    AddPebbles(road);
    AddWalkingKeeper(road);
    return picture;
}

} // namespace Content

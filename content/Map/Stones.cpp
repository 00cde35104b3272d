/*
 * Builds the two kinds of stone that the map takes as templates. Both go through AddStone, which
 * gives the button its picture, title and press effects. Only an open stone also gets
 * ActiveLevelsMapItem and OpenStoneLook, and the latter settles the stone's final look in OnStart.
 */
#include "content/Map/Stones.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Kit/Buttons.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "content/Sections/Sections.h"
#include "game/App/UI/Buttons/PointerDownScaleEffect.h"
#include "game/App/UI/Buttons/ShakeButtonOnClick.h"
#include "game/Configuration/Sections/Section.h"
#include "game/Scenes/LevelsMap/LevelsMapItem.h"

namespace Content {

using namespace Kit;
using Ondrel::KeltorMath::LevelId;
using Ondrel::KeltorMath::LevelsMapItem;

namespace {

constexpr Vector2 StoneSize{160};

/// Ripples spread from under the stone that is next.
void AddHalo(Node stone) {
    constexpr Vastrum::Timeline::Beat Ripple{0ms, 1400ms};
    const Widget halo = Shape(stone, "circle").Place(Anchor::Center, {0, -6}, {260, 226});
    // The halo is larger than the stone's 160 and must not catch presses meant for what lies
    // around it.
    halo->blocksPointer = false;
    // First among its siblings, so that the stone's picture is drawn over it.
    halo.Object().SetSiblingIndex(0);
    halo.Hidden();
    Vastrum::Timeline::Storyboard(halo).Scale(halo, 0.55f, 1, Ripple).Fade(halo, 1, 0, Ripple).AutoPlay(WrapMode::Loop);
    halo.Object().SetActive(true);
}

/// Paints an open stone by whether its level has been won, once the map has told it which level that is.
class OpenStoneLook final : public Component {
public:
    Ref<UI::Image> stone;

private:
    void OnStart() override {
        const LevelId& level = Owner().Get<LevelsMapItem>().GetLevelId();
        // With 3 levels won, level 3 gets the done picture in its section's hue, while level 4
        // keeps the "current" picture and gets the halo.
        if (level.Id() <= level.GetSection().NumberOfCompletedLevels())
            stone->SetSprite(Sprite::Load("ui/badges#stone-done-" + NameOf(HueOf(level.GetSectionId()))));
        else
            AddHalo(Owner());
    }
};

Widget<UI::Image> AddStone(Widget<UI::Button> button, const std::string& look) {
    const Widget stone = Picture(button.Size(StoneSize), "ui/badges#stone-" + look);
    button.Add<LevelsMapItem>().titleTextField =
        Label(stone, "Title", {.size = 56, .minSize = 36}).Place(Anchor::Center, {0, 14}, {116, 72});

    button.Add<Vastrum::App::UI::Buttons::SelectablePointerDownScaleEffect>().selectable = button;
    // The picture sinks by 8 while pressed and returns in any other state. The title is its child
    // and so moves with it.
    stone->Keep(button->State().Subscribe([sinking = Ref(stone.Rect())](UI::SelectionState state) {
        sinking->SetShift({0, state == UI::SelectionState::Pressed ? -8 : 0});
    }));
    return stone;
}

} // namespace

void BuildOpenStone(SceneObject& root) {
    const Widget button = root.Add<UI::Button>();
    root.Add<OpenStoneLook>().stone = AddStone(button, "current");
    AddPressSound(*button);

    auto& opener = root.Add<Ondrel::KeltorMath::ActiveLevelsMapItem>();
    opener.button = button;
    // AddStone has put the LevelsMapItem on this same object, so it must run before this.
    opener.levelsMapItem = root.Get<LevelsMapItem>();
}

void BuildLockedStone(SceneObject& root) {
    const Widget button = root.Add<UI::Button>();
    AddStone(button, "locked");
    root.Add<Ondrel::UI::ShakeButtonOnClick>().button = button;
    AddPressSound(*button, "fumble");
}

} // namespace Content

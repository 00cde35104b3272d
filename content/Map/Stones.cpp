#include "content/Map/Stones.h"

#include "content/Kit/Buttons.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "content/Sections/Sections.h"
#include "game/App/UI/Buttons/ShakeButtonOnClick.h"
#include "game/Configuration/Sections/Section.h"
#include "game/Scenes/LevelsMap/LevelsMapItem.h"

namespace Content {

using namespace Kit;
using Ondrel::KeltorMath::LevelId;
using Ondrel::KeltorMath::LevelsMapItem;

namespace {

constexpr Vector2 StoneSize{160};

/// Paints an open stone by whether its level has been won, once the map has told it which level that is.
class OpenStoneLook final : public Component {
public:
    Ref<UI::Image> stone;

private:
    void OnStart() override {
        const LevelId& level = Owner().Get<LevelsMapItem>().GetLevelId();
        if (level.Id() <= level.GetSection().NumberOfCompletedLevels())
            stone->SetSprite(Sprite::Load("ui/badges#stone-done-" + NameOf(HueOf(level.GetSectionId()))));
    }
};

Widget<UI::Image> AddStone(Widget<UI::Button> button, const std::string& look, Color titleColor) {
    const Widget stone = Picture(button.Size(StoneSize), "ui/badges#stone-" + look);
    button.Add<LevelsMapItem>().titleTextField =
        Label(stone, "Title", {.size = 56, .minSize = 36}, titleColor).Place(Anchor::Center, {0, 14}, {116, 72});
    return stone;
}

} // namespace

void BuildOpenStone(SceneObject& root) {
    const Widget button = root.Add<UI::Button>();
    root.Add<OpenStoneLook>().stone = AddStone(button, "current", Palette::Ink);
    AddPressSound(*button);

    auto& opener = root.Add<Ondrel::KeltorMath::ActiveLevelsMapItem>();
    opener.button = button;
    opener.levelsMapItem = root.Get<LevelsMapItem>();
}

void BuildLockedStone(SceneObject& root) {
    const Widget button = root.Add<UI::Button>();
    AddStone(button, "locked", Palette::Ink);
    root.Add<Ondrel::UI::ShakeButtonOnClick>().button = button;
    AddPressSound(*button, "fumble");
}

} // namespace Content

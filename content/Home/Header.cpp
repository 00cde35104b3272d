#include "content/Home/Header.h"

#include "content/Home/OtherGames.h"
#include "content/Keys.h"
#include "content/Kit/Buttons.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Settings.h"
#include "content/Kit/Texts.h"
#include "content/Update/StructureUpdate.h"
#include "game/Scenes/Navigation/SceneButtons.h"

namespace Content {

using namespace Kit;

namespace {

constexpr float ButtonGap = 12;

/// Both ends of the header are as wide as three buttons, which keeps the title in the middle.
Node AddButtonRow(Node header, std::string name, Vector2 alignment) {
    const Node row = header.Child(std::move(name)).Width(3 * Metrics::Control + 2 * ButtonGap);
    return row.Row({.spacing = ButtonGap, .padding = {.top = 12}, .alignment = alignment});
}

/// The door's caption may be wider than the door, though no nearer to the edge of the screen than any text.
constexpr float CaptionWidth = Metrics::Control + 2 * (Metrics::Margin - Metrics::EdgeClearance);

void AddParentsDoor(Node row) {
    const Widget door = RoundButton(row, "parents", Tone::Plum);
    Outlined(Text(door, "home.parents", {.size = 32, .minSize = 20}))
        .Place(Anchor::Bottom, {0, -34}, {CaptionWidth, 44});

    auto& navigation = door.Add<Ondrel::Navigation::LoadSceneWithParentalControlButton>();
    navigation.button = door;
    navigation.sceneToLoad = Ondrel::AssetReferenceScene(Keys::ParentsSection);
    navigation.context = Keys::ParentsSection;
}

} // namespace

void AddHomeHeader(Node page) {
    const Node header = page.Child("Header").Height(184).Row({ButtonGap, Insets::Symmetric(Metrics::Margin, 0)});

    const Node settings = AddButtonRow(header, "Settings", Anchor::TopLeft);
    MusicSwitch(settings);
    SoundSwitch(settings);
    LanguageList(settings);

    Picture(header, "ui/title#wide").Stretch();

    const Node doors = AddButtonRow(header, "Doors", Anchor::TopRight);
    AddUpdateNotice(doors);
    AddOtherGamesButton(doors);
    AddParentsDoor(doors);
}

} // namespace Content

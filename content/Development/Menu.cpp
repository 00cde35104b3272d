/*
 * Builds the menu of the development tools: tiles that lead to the other tool scenes, a panel of
 * switches, two panels of actions and a bar with the install id. The layout is all that is decided
 * here. What a control does lies in a component added to the same object, so the functions mostly
 * pair a caption with a component type. The page is a column, and the order of the calls in
 * BuildDevelopmentMenu is the order from top to bottom.
 */
#include "content/Development/ToolScreen.h"
#include "content/Keys.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "game/App/DevSettings/Menu/InspectionLabels.h"
#include "game/App/DevSettings/Menu/RatingButtons.h"
#include "game/App/DevSettings/Menu/StoreButtons.h"
#include "game/App/DevSettings/Menu/SwitchToggles.h"

namespace Content {

using namespace Kit;

namespace {

using namespace Ondrel::DevelopmentMenu;
using namespace Vastrum::DevMenu;
using namespace Vastrum::Zephrane::Scenes::Map::Components::DevelopmentMode;
using Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode::DeleteAllUserPreferencesButton;

// The whole tile is one button. LeadTo gives it its target, and Raised gives it a face on which
// the icon and the text are stacked. The caption's key names the node as well as the text, so two
// tiles in a row should not share one.
void AddToolTile(Node row, const Caption& caption, Tone hue, const std::string& sceneKey) {
    const Widget tile = LeadTo(sceneKey, row.Child(caption.key).Add<UI::Button>());
    const Node face = Raised(*tile, "button", hue).face.Column({.padding = Insets::Symmetric(20, 16)});
    Icon(face, caption.icon, IconColorOn(hue), 120);
    Text(face, caption.key, {.size = 38, .minSize = 28}, TextColorOn(hue)).Height(56);
}

// A new tool needs a tile here and its scene entered in EnterDevelopmentTools under the same key.
void AddToolTiles(Node page) {
    const Node row = page.Child("Tools").Row().Height(250);
    AddToolTile(row, {"cloud", "dev.remote.title"}, Tone::Sky, Keys::RemoteSettings);
    AddToolTile(row, {"clock", "dev.hangTest.title"}, Tone::Tangerine, Keys::HangTest);
    AddToolTile(row, {"digits", "dev.bench.title"}, Tone::Teal, Keys::GeneratorBench);
    AddToolTile(row, {"flask", "dev.laboratory.title"}, Tone::Leaf, Keys::Laboratory);
}

// Returns the panel with its title already in it, so what the caller adds stands below the title.
Node AddGroup(Node row, const std::string& titleKey) {
    const Node group =
        Shape(row, "panel").Column({.spacing = 8, .padding = {28, 24, 28, 32}, .alignment = Anchor::Top});
    Text(group, titleKey, Type::Body, Palette::SoftInk).Height(64);
    return group;
}

// Action can be any component with a public field named button that takes the widget. It is added
// to the button's own object and then told of the button, so a further action costs a single line.
template <class Action>
void AddAction(Node group, const Caption& caption, Tone tone) {
    const Widget button = Button(group, caption, tone);
    button.Add<Action>().button = button;
}

// Unlike the actions, these components are given no reference to their checkbox; they are only
// added to its object.
void AddSwitches(Node group) {
    Checkbox(group, "dev.menu.oneGrumkin").Add<EnableOneGrumkinPerLevelToggle>();
    Checkbox(group, "dev.menu.chooseGrumkins").Add<EnableGrumkinSelectionToggle>();
    // Takes up the height that the two checkboxes leave free.
    Picture(group, "pictures/loading-parade").Stretch();
}

// Danger sets the one action that deletes the stored preferences apart from the two that change
// the levels.
void AddProgressActions(Node group) {
    AddAction<MarkAllLevelsAsCompleteButton>(group, {"check", "dev.menu.completeAll"}, Tone::Primary);
    AddAction<MarkAllLevelsAsIncompleteButton>(group, {"lock", "dev.menu.lockAll"}, Tone::Secondary);
    AddAction<DeleteAllUserPreferencesButton>(group, {"trash", "dev.menu.wipe"}, Tone::Danger);
}

// The first two buttons share a tone because both bring up a rating dialog, the game's own and the
// system's. The third resets the settings behind them.
void AddRatingActions(Node group) {
    AddAction<ShowCustomRateUsDialogButton>(group, {"heart", "dev.menu.ownRating"}, Tone::Sun);
    AddAction<ShowSystemRateUsDialogButton>(group, {"star", "dev.menu.storeRating"}, Tone::Sun);
    AddAction<ResetRateUsSettingsDevMenuButton>(group, {"restart", "dev.menu.resetRating"}, Tone::Secondary);
}

void AddInstallId(Node page) {
    const Widget bar =
        Shape(page, "rounded-medium").Height(72).Row({.spacing = 16, .padding = Insets::Symmetric(32, 0)});
    bar->SetColor(Palette::Night);
    Icon(bar, "bug", Palette::Sun, 48);
    Text(bar, "dev.menu.installId", Type::FromStart(Type::Small), Palette::Sun).Width(420);
    // The label is made without a text. The component added to it is given the label and has to
    // supply the id.
    const Widget id = Label(bar, "InstallId", Type::Small, Palette::Cream);
    id.Add<CrashReportInstallIdLabel>().label = id;
}

} // namespace

// Each group is created and filled in one statement, and the groups stand in the row in that
// order.
void BuildDevelopmentMenu(SceneObject& root) {
    const Node page = AddToolPage(root, "dev.menu.title", Tone::Plum);
    AddToolTiles(page);
    const Node groups = page.Child("Groups").Row();
    AddSwitches(AddGroup(groups, "dev.menu.switches"));
    AddProgressActions(AddGroup(groups, "dev.menu.progress"));
    AddRatingActions(AddGroup(groups, "dev.menu.rating"));
    AddInstallId(page);
}

} // namespace Content

/*
 * Builds the grid of section tiles on the home screen. AddSectionTiles reads the sections from the
 * game's state and makes a cell for each, whose button pops in a little later than the one before.
 * A SectionsListItem on the cell is handed the parts that show title, score, medal and completion,
 * while ProgressFill sizes the partial bar by itself when it starts. A player who has not
 * completed any level gets a pointing hand on the first tile.
 */
#include "content/Home/Tiles.h"

#include "content/Kit/Buttons.h"
#include "content/Kit/Motion.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "content/Sections/Sections.h"
#include "engine/UI/LocalizedText.h"
#include "game/App/State/Game.h"
#include "game/App/UI/UIAnimation/TweenLocalScaleOneByOneFromZeroToOne.h"
#include "game/Scenes/SectionsList/Components/SectionsList.h"
#include "game/Scenes/SectionsList/Components/SectionsListItem.h"

#include <algorithm>

namespace Content {

using namespace Kit;
using Ondrel::KeltorMath::Section;
using Ondrel::UI::SectionsList;
using Ondrel::UI::SectionsListItem;

namespace {

constexpr Vector2 TileSize{340, 380};
constexpr Vector2 TileGap{32, 16};
constexpr Vector2 PictureSize{308, 188};
constexpr Vector2 BarSize{192, 40};

/// Fills a tile's bar as far as the player has come.
class ProgressFill final : public Component {
public:
    Ref<SectionsListItem> tile;

private:
    void OnStart() override {
        const Section& section = tile->Section();
        const float share =
            static_cast<float>(section.NumberOfCompletedLevels()) / static_cast<float>(section.NumberOfLevels());
        // The fill is never narrower than the bar is high: with a quarter of the levels done it is
        // 40 + 0.25 * 152 = 78 wide, and with all of them 192.
        Node(Owner()).Width(std::lerp(BarSize.y, BarSize.x, std::clamp(share, 0.0f, 1.0f)));
        // An untouched section would still show a stub 40 wide, and a finished one has the full
        // bar from AddProgress, so the fill is hidden in both cases.
        Owner().SetActive(share > 0 && !section.IsAllLevelsCompleted());
    }
};

/// The list spaces its cells for the device, and the tiles reach beyond their cells to leave the same gap on any.
UI::GridSettings TileGrid() {
    // Cell and spacing always add up to the pitch, which is the scaled tile plus TileGap. With a
    // spacing of 52 and a scale of 1, the pitch is 372 and the cell 320 wide, so a tile of 340
    // reaches 10 beyond its cell on each side. That overhang goes into the padding as well, or
    // else the outer tiles would cut into the margin.
    const auto screenType = Ondrel::MirrowfenGame::GameSettings::App::GetDeviceScreenType();
    const Vector2 spacing{SectionsList::HorizontalSpacingFor(screenType), TileGap.y};
    const Vector2 pitch = TileSize * SectionsListItem::ScaleFor(screenType) + TileGap;
    const float overhang = (spacing.x - TileGap.x) / 2;
    return {.cellSize = pitch - spacing,
            .spacing = spacing,
            .maxColumns = 5,
            .padding = Insets::Symmetric(overhang + Metrics::Margin, 0),
            .alignment = Anchor::Top};
}

// Reads the section's id from `tile.sectionAsset`, which must therefore be set before this is
// called.
void AddProgress(Node face, SectionsListItem& tile) {
    const std::string fillShape = "progress-" + NameOf(HueOf(tile.sectionAsset->Id()));
    const Node line = face.Child("Progress").Place(Anchor::Bottom, {0, 16}, {296, BarSize.y}).Row({6});
    const Node bar = Shape(line, "progress-track").Size(BarSize).Row({.alignment = Anchor::Left});
    Shape(bar, fillShape).Add<ProgressFill>().tile = tile;
    tile.scoreLabel = Label(line, "Score", {.size = 32, .minSize = 24}, Palette::SoftInk);

    // Kept out of the row's layout, so that it takes no room beside the track and the score.
    const Widget fullBar = Shape(line, fillShape).IgnoreLayout();
    Icon(fullBar, "check", IconColorOn(HueOf(tile.sectionAsset->Id())), 36);
    tile.endProgressImage = fullBar;
}

// The cell keeps its place in the grid while the button inside it is scaled. The button is
// returned, so whatever is added to it grows along with the tile.
Node AddTile(Node grid, const Section& section, Seconds delay) {
    const Node cell = grid.Child("Tile");
    const Widget button = cell.Child(section.Id().id).Size(TileSize).Add<UI::Button>();
    const Node face = Raised(*button, "card", std::nullopt).face;

    auto& tile = cell.Add<SectionsListItem>();
    tile.button = button;
    tile.sectionAsset = section.SharedConfig();
    face.Child("Picture").Place(Anchor::Top, {0, -16}, PictureSize).Add<UI::Image>(TilePictureOf(section.Id()));
    tile.defaultStateTitleColor = Palette::Ink;
    tile.titleLabel =
        Label(face, "Title", {.size = 32, .minSize = 22, .wraps = true}).Place(Anchor::Bottom, {0, 62}, {304, 84});
    tile.titleLabel->Owner().Add<UI::LocalizedText>();
    AddProgress(face, tile);
    tile.medalImage = Picture(face, "ui/badges#medal").Place(Anchor::TopRight, {14, 8}, {105, 126});

    auto& popIn = cell.Add<Ondrel::MirrowfenGame::Tasks::TweenLocalScaleOneByOneFromZeroToOne>();
    // There is one transform for each animation, so the stagger between tiles comes from `delay`
    // alone: 80 ms for the first tile, 110 ms for the second, 140 ms for the third.
    popIn.transforms = {button->GetTransform()};
    popIn.delayInSeconds = delay;
    popIn.durationInSeconds = 800ms;
    return button;
}

} // namespace

Node AddSectionTiles(Node parent) {
    const Node grid = parent.Child("Sections").Fit();
    grid.Add<SectionsList>().layout = grid.Add<UI::GridLayout>(TileGrid());

    const std::vector<Section*> sections = Ondrel::MirrowfenGame::Game::Instance().State().Sections();
    // The count serves as the predicate: any number but zero means that a section has been begun.
    // Without sections this is true as well, but then the loop below never gets to `front()`.
    const bool isNewcomer = std::ranges::none_of(sections, &Section::NumberOfCompletedLevels);
    Seconds delay = 80ms;
    for (const Section* section : sections) {
        const Node tile = AddTile(grid, *section, delay);
        if (isNewcomer && section == sections.front())
            PointAt(tile, {84, 130});
        delay += 30ms;
    }
    return grid;
}

} // namespace Content

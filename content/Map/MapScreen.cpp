/*
 * Builds the map of the selected section and hands the parts to a LevelsMap component.
 * BuildMapScreen adds that component to the screen first, and AddCountry then fills in its
 * references: scroll view, path, stone templates and walker. The section's id decides both seed
 * and hue, so a section keeps the same country each time.
 */
#include "content/Map/MapScreen.h"

#include "content/Kit/Inputs.h"
#include "content/Kit/Motion.h"
#include "content/Kit/Page.h"
#include "content/Kit/Sound.h"
#include "content/Loading/LoadingScene.h"
#include "content/Map/Landscape.h"
#include "content/Map/Stones.h"
#include "content/Map/Walker.h"
#include "content/Sections/Sections.h"
#include "game/App/Rating/RateUsRequestsManager.h"
#include "game/App/State/Game.h"
#include "game/Scenes/LevelsMap/LevelsMap.h"

#include <numeric>

namespace Content {

using namespace Kit;
using namespace Ondrel::KeltorMath;

namespace {

// Hashes the characters in order, so "AB" gives 65 * 31 + 66 = 2081. The sum is unsigned, so a
// long id simply wraps round.
unsigned SeedOf(const SectionId& section) {
    return std::accumulate(section.id.begin(), section.id.end(), 0U, [](unsigned sum, char c) { return sum * 31 + c; });
}

void AddCountry(Node screen, const Section& section, LevelsMap& map) {
    const Scroller scroller(screen, Scroller::Horizontal);
    map.scrollView = scroller.view.Pivot(Anchor::Left).Rect();
    map.content = scroller.content.Rect();
    map.mapPath = AddLandscape(scroller.content, HueOf(section.Id()), section.NumberOfLevels(), SeedOf(section.Id()));

    // The object that owns the path also holds the stones and the walker, so all three share one
    // space.
    const Node land = map.mapPath->Owner();
    map.levelItemsContainer = land.Child("Stones");
    map.activeItemTemplate = Template("OpenStone", BuildOpenStone);
    map.inactiveItemTemplate = Template("LockedStone", BuildLockedStone);
    map.pointer = AddWalker(land);
    if (section.NumberOfCompletedLevels() == 0)
        PointAt(*map.pointer, {38, 2});
    if (section.Id().id == "Multiplication100.Learning")
        map.itemTitleProvider = std::make_shared<MultiplicationLevelsMapItemTitleProvider>();
}

} // namespace

void BuildMapScreen(SceneObject& root) {
    // A section must have been selected before this runs, as its value is dereferenced here.
    const Section& section = *Ondrel::MirrowfenGame::Game::Instance().State().SelectedSection().Value();
    const Node screen = Screen(root, "Map");
    auto& map = screen.Add<LevelsMap>();
    AddCountry(screen, section, map);
    map.titleTextField = TitleBar(screen, "", HueOf(section.Id())).Add<UI::LocalizedText>();

    Reveal(root);
    AddBackgroundMusic(root, "menu");
    root.AddChild("Rating").Add<Ondrel::Areas::Rating::RateUsCallOnStart>();
}

} // namespace Content

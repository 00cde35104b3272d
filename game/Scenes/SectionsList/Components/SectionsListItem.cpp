/*
 * Fills a tile from two sources: the asset gives the title, the map's scene and the total of
 * levels, and the game's state gives the progress. The list calls `Setup` when it starts; a click
 * selects the section in that state before its map is loaded.
 */
#include "game/Scenes/SectionsList/Components/SectionsListItem.h"

#include "engine/UI/LocalizedText.h"
#include "game/App/State/Game.h"

#include <fmt/core.h>

namespace Ondrel::UI {

using MirrowfenGame::DeviceScreenType;
using MirrowfenGame::Game;
using Vastrum::PracticeMode::GameOver::NavigationService;

float SectionsListItem::ScaleFor(DeviceScreenType screenType) {
    return screenType == DeviceScreenType::Tablet ? 0.85f : 1;
}

void SectionsListItem::Setup(DeviceScreenType screenType) {
    titleLabel->SetColor(defaultStateTitleColor);
    GetTransform().SetLocalScale({Vector2(ScaleFor(screenType)), 1});
    titleLabel->Owner().Get<LocalizedText>().SetString(sectionAsset->mapTitle);
    ShowProgress();
}

KeltorMath::Section& SectionsListItem::Section() {
    // Looked up on first use and then kept, so the section has to stay where it is for as long as
    // the tile is used.
    if (!section)
        section = &Game::Instance().State().GetSectionBy(sectionAsset->Id());
    return *section;
}

Task<> SectionsListItem::NavigateTo() {
    const Game& game = Game::Instance();
    game.State().SelectSection(sectionAsset->Id());
    return game.Navigation().GoTo(sectionAsset->mapSceneReference, NavigationService::UsualDuration, true);
}

void SectionsListItem::ShowProgress() {
    // With 3 of 12 levels completed this reads 3/12.
    scoreLabel->SetText(fmt::format("{}/{}", Section().NumberOfCompletedLevels(), sectionAsset->numberOfLevels));

    const bool isComplete = Section().IsAllLevelsCompleted();
    scoreLabel->Owner().SetActive(!isComplete);
    endProgressImage->Owner().SetActive(isComplete);
    medalImage->Owner().SetActive(isComplete);
}

} // namespace Ondrel::UI

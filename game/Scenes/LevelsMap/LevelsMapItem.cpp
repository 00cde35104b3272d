/*
 * Ties a point on the map to a level: `Setup` stores the level's id, and a click reads it back,
 * makes that level its section's selection and loads the scene at the same index in the section's
 * list.
 */
#include "game/Scenes/LevelsMap/LevelsMapItem.h"

#include "game/App/State/Game.h"

namespace Ondrel::KeltorMath {

using Vastrum::PracticeMode::GameOver::NavigationService;

void LevelsMapItem::Setup(const LevelId& id, float position, const ILevelsMapItemTitleProvider* titleProvider) {
    levelId = id;
    splinePosition = position;
    if (titleTextField)
        titleTextField->SetText(titleProvider ? titleProvider->GetTitleFor(id) : std::to_string(id.Id()));
}

const LevelId& LevelsMapItem::GetLevelId() const {
    return levelId ? *levelId : throw InvalidOperationError("The map's item has not been set up.");
}

Task<> ActiveLevelsMapItem::NavigateTo() {
    const LevelId& levelId = levelsMapItem->GetLevelId();
    Section& section = levelId.GetSection();
    section.SelectLevel(levelId);
    const AssetReferenceScene& scene = section.Levels().at(levelId.ToIndex());
    // Being no root, the level is passed over by a `GoBack` that starts from a scene above it.
    return MirrowfenGame::Game::Instance().Navigation().GoTo(scene, NavigationService::UsualDuration, false);
}

} // namespace Ondrel::KeltorMath

#pragma once

#include "engine/UI/Label.h"
#include "game/Scenes/LevelsMap/ItemTitleProviders.h"
#include "game/Scenes/Navigation/NavigationButton.h"

namespace Ondrel::KeltorMath {

/// One level on a map.
class LevelsMapItem final : public Component {
public:
    /// Optional.
    Ref<UI::Label> titleTextField;

    /// Without a provider the title is the level's number.
    void Setup(const LevelId& id, float position, const ILevelsMapItemTitleProvider* titleProvider);

    /// Raises an `InvalidOperationError` before `Setup`.
    const LevelId& GetLevelId() const;

    /// How far along the map's path it stands, from 0 to 1.
    float SplinePosition() const { return splinePosition; }

private:
    std::optional<LevelId> levelId;
    float splinePosition = 0;
};

/// Opens the item's level, from which going back leads to the map again.
class ActiveLevelsMapItem final : public Navigation::NavigationButton {
public:
    Ref<LevelsMapItem> levelsMapItem;

private:
    Task<> NavigateTo() override;
};

} // namespace Ondrel::KeltorMath

#pragma once

#include "engine/Localization/LocalizedString.h"
#include "game/Configuration/Sections/ISectionLevelsConfig.h"
#include "game/Scenes/Navigation/AssetReferenceScene.h"

#include <memory>
#include <vector>

namespace Ondrel::KeltorMath {

namespace Problems {
class IProblemGeneratorConfig;
}

/// The authored definition of a section.
struct SectionAsset {
    /// The catalogue label that every section asset carries.
    static constexpr const char* Label = "Section";

    SectionId Id() const { return {id}; }

    /// Part of the key under which progress is stored: changing it loses that progress.
    std::string id;

    /// On the home screen.
    LocalizedString mapTitle;
    LocalizedString levelsMapTitle;
    int numberOfLevels = LevelId::DefaultNumberOfLevels;
    AssetReferenceScene mapSceneReference;
    std::shared_ptr<const Problems::IProblemGeneratorConfig> problemGeneratorConfig;
    std::shared_ptr<const ISectionLevelsConfig> levelsConfig;

    /// The scene of each level, by `LevelId::ToIndex`.
    std::vector<AssetReferenceScene> levels;
};

} // namespace Ondrel::KeltorMath

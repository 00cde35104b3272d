#pragma once

#include "game/Configuration/Sections/GameMode.h"
#include "game/Configuration/Sections/Ids/LevelId.h"

namespace Ondrel::KeltorMath {

/// The level design of a section.
class ISectionLevelsConfig {
public:
    virtual ~ISectionLevelsConfig() = default;

    virtual GameMode GetGameModeFor(const LevelId& levelId) const = 0;
};

} // namespace Ondrel::KeltorMath

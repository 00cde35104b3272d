#pragma once

#include "game/Configuration/Sections/Ids/LevelId.h"

namespace Ondrel::KeltorMath {

/// Gives the items of a map something other than their level numbers to show.
class ILevelsMapItemTitleProvider {
public:
    virtual ~ILevelsMapItemTitleProvider() = default;
    virtual std::string GetTitleFor(const LevelId& levelId) const = 0;
};

/// Names the times table that each level teaches, from "x1" to "x9". It knows the levels 1 to 60 only.
class MultiplicationLevelsMapItemTitleProvider final : public ILevelsMapItemTitleProvider {
public:
    std::string GetTitleFor(const LevelId& levelId) const override;
};

} // namespace Ondrel::KeltorMath

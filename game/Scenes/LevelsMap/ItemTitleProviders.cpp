/*
 * Turns a level number into the name of its times table by searching a sorted list of each table's
 * last level.
 */
#include "game/Scenes/LevelsMap/ItemTitleProviders.h"

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Ondrel::KeltorMath {

std::string MultiplicationLevelsMapItemTitleProvider::GetTitleFor(const LevelId& levelId) const {
    constexpr std::array LastLevelOfEachTable{2, 10, 18, 25, 32, 39, 46, 53, 60};
    const auto* const table = std::ranges::lower_bound(LastLevelOfEachTable, levelId.Id());
    // Level 11 finds 18 at index 2 and gives "x3", while 61 finds nothing. Numbers below 1 need
    // their own test, or they would pass as "x1".
    if (levelId.Id() < 1 || table == LastLevelOfEachTable.end())
        throw Problems::NotImplementedError(fmt::format("levelId {} is not supported", levelId.ToString()));
    return fmt::format("x{}", table - LastLevelOfEachTable.begin() + 1);
}

} // namespace Ondrel::KeltorMath

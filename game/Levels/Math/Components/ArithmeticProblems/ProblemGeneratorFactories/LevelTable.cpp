/*
 * Finds the generator for a level by searching the section's table for the row that holds it and
 * running that row's recipe. The recipe is handed the same table, so a review can look up its
 * numbered members there and build each of them in turn.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/LevelTable.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::KeltorMath::Problems {
namespace {

const Recipe& RecipeFor(const LevelTable& table, int level) {
    const auto row = std::ranges::find_if(table, [level](const LevelRow& each) { return each.levels.Contains(level); });
    if (row == table.end())
        throw Engine::InvalidOperationError(fmt::format("The table has no row for level {}.", level));
    return row->recipe;
}

} // namespace

Levels::Levels(int first, int last) {
    for (int level = first; level <= last; ++level)
        members.set(level - 1);
}

Levels Levels::operator|(Levels other) const {
    other.members |= members;
    return other;
}

Recipe Review(std::vector<std::variant<int, Recipe>> members) {
    // A number must not lead back to the review's own row, or the lookup would never end.
    return [members = std::move(members)](const LevelTable& table) {
        std::vector<std::shared_ptr<ProblemGenerator>> generators;
        for (const auto& member : members) {
            const int* level = std::get_if<int>(&member);
            const Recipe& recipe = level ? RecipeFor(table, *level) : std::get<Recipe>(member);
            generators.push_back(recipe(table));
        }
        return std::make_unique<ProblemGeneratorRandomFromSelected>(ArithmeticProblemType::Default,
                                                                    std::move(generators));
    };
}

std::unique_ptr<ProblemGenerator> TableProblemGeneratorConfig::CreateProblemGeneratorFor(const LevelId& levelId) const {
    if (!Levels(1, NumberOfLevels).Contains(levelId.Id()))
        throw NotImplementedError(fmt::format("levelId {} is not supported", levelId.ToString()));
    // The table needs a name here, because the recipe found is a reference into it.
    const LevelTable table = Table();
    return RecipeFor(table, levelId.Id())(table);
}

} // namespace Ondrel::KeltorMath::Problems

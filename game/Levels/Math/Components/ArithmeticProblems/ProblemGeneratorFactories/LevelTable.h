#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"

#include <bitset>
#include <functional>
#include <variant>

namespace Ondrel::KeltorMath::Problems {

inline constexpr int NumberOfLevels = 60;

/// The levels of one row: a run, a single level, or several of these joined by `|`.
class Levels {
public:
    Levels(int first, int last);
    explicit Levels(int only) : Levels(only, only) {}

    Levels operator|(Levels other) const;
    bool Contains(int level) const { return level >= 1 && level <= NumberOfLevels && members[level - 1]; }

private:
    std::bitset<NumberOfLevels> members;
};

struct LevelRow;
using LevelTable = std::vector<LevelRow>;

/// Builds a new generator. It is given its table, so that a review can build the other rows.
using Recipe = std::function<std::unique_ptr<ProblemGenerator>(const LevelTable&)>;

struct LevelRow {
    Levels levels;
    Recipe recipe;
};

template <class Generator>
Recipe Use(const typename Generator::Settings& settings) {
    return [settings](const LevelTable&) { return std::make_unique<Generator>(settings); };
}

/// Mixes the problems of its members. A number stands for a generator like the one of that level.
Recipe Review(std::vector<std::variant<int, Recipe>> members);

/// A section's generators, written as a table.
class TableProblemGeneratorConfig : public IProblemGeneratorConfig {
public:
    std::unique_ptr<ProblemGenerator> CreateProblemGeneratorFor(const LevelId& levelId) const final;

private:
    virtual LevelTable Table() const = 0;
};

} // namespace Ondrel::KeltorMath::Problems

#pragma once

#include "game/Configuration/Sections/ISectionLevelsConfig.h"

#include <vector>

// In a development build, each of these gives one monster while `DevelopmentSettings` asks for that.

namespace Ondrel::KeltorMath {

/// A rule that answers for any level number, and belongs to no section in particular.
class BaseSectionLevelsConfig final : public ISectionLevelsConfig {
public:
    GameMode GetGameModeFor(const LevelId& levelId) const override;
};

/// The design of sixty levels. Any other level number raises an `ArgumentOutOfRangeError`.
class SectionLevelsTable : public ISectionLevelsConfig {
public:
    GameMode GetGameModeFor(const LevelId& levelId) const final;

protected:
    /// The levels from `first` to `last`.
    struct Levels {
        Levels(int only) : first(only), last(only) {}
        Levels(int first, int last) : first(first), last(last) {}

        int first;
        int last;
    };

    struct Design {
        std::chrono::seconds usualSpawnDelay = std::chrono::seconds(20);

        /// Where monsters come at short intervals, and where at long ones, whatever is usual.
        std::vector<Levels> hurried;
        std::vector<Levels> relaxed;

        /// Where the answer is typed instead of chosen.
        std::vector<Levels> keypad;
    };

    explicit SectionLevelsTable(Design design) : design(std::move(design)) {}

private:
    static bool Includes(const std::vector<Levels>& list, int level);
    std::chrono::seconds SpawnDelayFor(int level) const;

    Design design;
};

struct AdditionTo20LevelsConfig final : SectionLevelsTable {
    AdditionTo20LevelsConfig();
};

struct AdditionTo100LearningLevelsConfig final : SectionLevelsTable {
    AdditionTo100LearningLevelsConfig();
};

struct AdditionTo100PracticeLevelsConfig final : SectionLevelsTable {
    AdditionTo100PracticeLevelsConfig();
};

struct SubtractionTo20LevelsConfig final : SectionLevelsTable {
    SubtractionTo20LevelsConfig();
};

struct SubtractionTo100LearningLevelsConfig final : SectionLevelsTable {
    SubtractionTo100LearningLevelsConfig();
};

struct SubtractionTo100PracticeLevelsConfig final : SectionLevelsTable {
    SubtractionTo100PracticeLevelsConfig();
};

struct MultiplicationLearningLevelsConfig final : SectionLevelsTable {
    MultiplicationLearningLevelsConfig();
};

struct MultiplicationPracticeLevelsConfig final : SectionLevelsTable {
    MultiplicationPracticeLevelsConfig();
};

struct DivisionLevelsConfig final : SectionLevelsTable {
    DivisionLevelsConfig();
};

struct ExponentiationLevelsConfig final : SectionLevelsTable {
    ExponentiationLevelsConfig();
};

struct FractionLevelsConfig final : SectionLevelsTable {
    FractionLevelsConfig();
};

struct MixedTo20LevelsConfig final : SectionLevelsTable {
    MixedTo20LevelsConfig();
};

struct MixedTo100_1LevelsConfig final : SectionLevelsTable {
    MixedTo100_1LevelsConfig();
};

struct MixedTo100_2LevelsConfig final : SectionLevelsTable {
    MixedTo100_2LevelsConfig();
};

struct MixedTo1000LevelsConfig final : SectionLevelsTable {
    MixedTo1000LevelsConfig();
};

} // namespace Ondrel::KeltorMath

/*
 * Decides how a level is played: how many monsters come, how long they walk, how far apart they
 * appear, and whether the answer is typed or chosen. `BaseSectionLevelsConfig` works this out from
 * the divisibility of the level number, while `SectionLevelsTable` looks the number up in the
 * lists of its `Design`. The constructors at the end only supply those lists. Both ways share the
 * same monster count. Level numbers in the lists count from 1, as `LevelId::Id` does.
 */
#include "game/Configuration/Sections/LevelsConfigs.h"

#include "engine/Base/Clock.h"
#include "engine/Base/Errors.h"
#include "game/App/DevSettings/DevelopmentSettings.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::KeltorMath {

using Problems::InputMode;

namespace {

constexpr int LastIntroductoryLevel = 5;
constexpr auto UsualWalkDuration = 20s;
constexpr auto HurriedSpawnDelay = 15s;
constexpr auto RelaxedSpawnDelay = 20s;

// The development override is tested first and needs both the setting and support for development
// mode. Otherwise levels 1 to 5 give 7 monsters and all other numbers give 10, even those below 1,
// which the base rule accepts.
int NumberOfMonstersOn(int level) {
    constexpr int Introductory = 7;
    constexpr int Usual = 10;
    if (DevelopmentSettings::OneGrumkinPerLevelEnabled() && DevelopmentSettings::IsDevelopmentModeSupported())
        return 1;
    return level >= 1 && level <= LastIntroductoryLevel ? Introductory : Usual;
}

} // namespace

// The order of the tests matters. Level 6 divides by 3 and by 2, and gets typed input with a 9 s
// delay because 3 is tried first. Level 4 falls to the second case, and level 5 to the last.
GameMode BaseSectionLevelsConfig::GetGameModeFor(const LevelId& levelId) const {
    const int level = levelId.Id();
    const int monsters = NumberOfMonstersOn(level);
    if (level % 3 == 0)
        return {monsters, 15s, 9s, InputMode::Input};
    if (level % 2 == 0)
        return {monsters, 15s, 10s, InputMode::Choice};
    return {monsters, 20s, 15s, InputMode::Choice};
}

GameMode SectionLevelsTable::GetGameModeFor(const LevelId& levelId) const {
    const int level = levelId.Id();
    // The bound is the fixed 60 and not the section's own `numberOfLevels`, so a shorter section
    // still gets an answer for numbers past its end.
    if (level < 1 || level > LevelId::DefaultNumberOfLevels)
        throw ArgumentOutOfRangeError(fmt::format("There is no level {}.", levelId.ToString()), "levelId");
    return {
        .numberOfMonsters = NumberOfMonstersOn(level),
        .enemiesMovementDuration = UsualWalkDuration,
        .spawnDelay = SpawnDelayFor(level),
        .inputMode = Includes(design.keypad, level) ? InputMode::Input : InputMode::Choice,
    };
}

// Both ends of a span belong to it, and an empty list includes nothing. Spans may overlap or stand
// in any order.
bool SectionLevelsTable::Includes(const std::vector<Levels>& list, int level) {
    return std::ranges::any_of(list, [level](Levels levels) { return levels.first <= level && level <= levels.last; });
}

// A level in both lists counts as hurried, since that list is asked first. `relaxed` changes
// something only where the usual delay is not already 20 s.
std::chrono::seconds SectionLevelsTable::SpawnDelayFor(int level) const {
    if (Includes(design.hurried, level))
        return HurriedSpawnDelay;
    return Includes(design.relaxed, level) ? RelaxedSpawnDelay : design.usualSpawnDelay;
}

// The double braces make one span, levels 23 to 30. Written as `{23, 30}`, the list would hold
// just those two single levels, as `keypad` does. Fields left out keep the defaults of `Design`,
// here a usual delay of 20 s.
AdditionTo20LevelsConfig::AdditionTo20LevelsConfig()
    : SectionLevelsTable({
          .hurried = {{23, 30}},
          .keypad = {3, 10, 13, 16, 18, 20, 22, 33, 36, 38, 42, 46, 58, 60},
      }) {}

AdditionTo100LearningLevelsConfig::AdditionTo100LearningLevelsConfig()
    : SectionLevelsTable({
          .keypad = {4, 6, 10, 12, 16, 18, 22, 25, 29, 32, 36, 39, 43, 46, 50, 53, 57, 60},
      }) {}

AdditionTo100PracticeLevelsConfig::AdditionTo100PracticeLevelsConfig()
    : SectionLevelsTable({
          .hurried = {{21, 24}, {34, 36}},
          .keypad = {4, 8, 11, 14, 17, 20, 27, 30, 33, 58, 60},
      }) {}

SubtractionTo20LevelsConfig::SubtractionTo20LevelsConfig()
    : SectionLevelsTable({
          .hurried = {{28, 36}},
          .keypad = {3, 6, 9, 15, 18, 21, 23, 25, 27, 39, 42, 44, 46, 58, 60},
      }) {}

SubtractionTo100LearningLevelsConfig::SubtractionTo100LearningLevelsConfig()
    : SectionLevelsTable({
          .keypad = {4, 6, 10, 12, 16, 18, 22, 24, 28, 30, 34, 36, 40, 42, 46, 48, 52, 54, 58, 60},
      }) {}

SubtractionTo100PracticeLevelsConfig::SubtractionTo100PracticeLevelsConfig()
    : SectionLevelsTable({
          .hurried = {{23, 27}, {37, 40}},
          .keypad = {4, 8, 11, 14, 17, 20, 22, 30, 33, 36, 58, 60},
      }) {}

MultiplicationLearningLevelsConfig::MultiplicationLearningLevelsConfig()
    : SectionLevelsTable({
          .keypad = {2, 5, 10, 13, 18, 21, 25, 28, 32, 35, 39, 42, 46, 49, 53, 56, 60},
      }) {}

MultiplicationPracticeLevelsConfig::MultiplicationPracticeLevelsConfig()
    : SectionLevelsTable({
          .hurried = {{22, 26}, {36, 40}, {46, 50}},
          .keypad = {3, 6, 9, 12, 15, 17, 19, 21, 29, 32, 35, 52, 54, 56, 58, 60},
      }) {}

DivisionLevelsConfig::DivisionLevelsConfig()
    : SectionLevelsTable({
          .hurried = {{22, 26}, {32, 34}, {40, 42}, {48, 51}},
          .keypad = {3, 6, 9, 12, 15, 17, 19, 21, 29, 31, 37, 39, 58, 60},
      }) {}

ExponentiationLevelsConfig::ExponentiationLevelsConfig()
    : SectionLevelsTable({
          .keypad = {9, 12, 20, 23, 26, 29, 32, 35, 42, 45, 48, 51, 58, 60},
      }) {}

// With all lists empty, every level has a 20 s delay and chosen answers, and only the monster
// count changes, after level 5.
FractionLevelsConfig::FractionLevelsConfig() : SectionLevelsTable(Design{}) {}

MixedTo20LevelsConfig::MixedTo20LevelsConfig()
    : SectionLevelsTable({
          .hurried = {{9, 14}, {24, 28}},
          .keypad = {3, 6, 8, 17, 20, 23, 31, 34, 37, 58, 60},
      }) {}

MixedTo100_1LevelsConfig::MixedTo100_1LevelsConfig()
    : SectionLevelsTable({
          .hurried = {{10, 15}, {22, 25}},
          .keypad = {3, 6, 9, 18, 21, 28, 31, 34, 37, 40, 43, 58, 60},
      }) {}

MixedTo100_2LevelsConfig::MixedTo100_2LevelsConfig()
    : SectionLevelsTable({
          .hurried = {{16, 20}},
          .keypad = {8, 11, 13, 15, 23, 26, 28, 30, 33, 35, 38, 41, 45, 48, 58, 60},
      }) {}

// Here the usual delay differs from the relaxed one, so all three delays occur: level 1 gets 18 s,
// level 4 gets 20 s and level 5 gets 15 s. The fields must stay in the order in which `Design`
// declares them, as designated initializers require.
MixedTo1000LevelsConfig::MixedTo1000LevelsConfig()
    : SectionLevelsTable({
          .usualSpawnDelay = 18s,
          .hurried = {5, 10, 15, 20, 25, 29, 33, 38, 43, 47, 51, 55},
          .relaxed = {4, 9, 14, 19, 24, 37, 42, 46, 50, 54, {56, 60}},
          .keypad = {4, 9, 14, 19, 24, 37, 42, 46, 50, 54, 58, 60},
      }) {}

} // namespace Ondrel::KeltorMath

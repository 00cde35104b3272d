#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"

#include <span>

/// Which generator table belongs to which section.
namespace Ondrel::KeltorMath::Problems::Curriculum {

struct Entry {
    SectionId sectionId;
    std::shared_ptr<const IProblemGeneratorConfig> config;
};

/// All fifteen, in the order in which they are taught.
std::span<const Entry> Sections();

/// An unknown id raises a `KeyNotFoundError`.
const Entry& Find(const SectionId& sectionId);

/// A new generator for the level.
std::unique_ptr<ProblemGenerator> CreateProblemGeneratorFor(const LevelId& levelId);

} // namespace Ondrel::KeltorMath::Problems::Curriculum

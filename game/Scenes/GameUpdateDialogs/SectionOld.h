#pragma once

#include "game/Configuration/Sections/Ids/LevelId.h"
#include "game/Configuration/Sections/SectionComplexity.h"

#include <array>

namespace Ondrel::KeltorMath {

/// A section's progress as the game's older structure stored it. It is only ever read.
class SectionOld {
public:
    static constexpr int LevelsPerComplexity = 10;

    struct State {
        /// By `SectionComplexity`.
        std::array<int, 3> numberOfCompletedLevels{};
    };

    /// Progress that cannot be read is reported, and counts as none.
    static SectionOld LoadById(std::string sectionId);
    static std::string SettingKeyFor(const SectionId& id);

    SectionOld(SectionId id, State state) : id(std::move(id)), state(state) {}

    const SectionId& Id() const { return id; }
    int GetNumberOfCompletedLevelsFor(SectionComplexity complexity) const;
    bool IsAllLevelsCompletedFor(SectionComplexity complexity) const;

private:
    SectionId id;
    State state;
};

} // namespace Ondrel::KeltorMath

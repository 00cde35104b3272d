#pragma once

#include <concepts>
#include <string>

namespace Ondrel::KeltorMath {

class Section;

struct SectionId {
    std::string id;

    const std::string& ToString() const { return id; }

    auto operator<=>(const SectionId&) const = default;
};

/// Names one level of one section. It keeps what it needs to know of the section, so that code which only reads level
/// numbers, such as problem generation, does not depend on the `Section` class.
class LevelId {
public:
    /// `S` is always `Section`: being a template lets that class be incomplete here. The section must outlive the id.
    template <std::same_as<Section> S>
    LevelId(S& section, int id)
        : section(&section), sectionId(section.Id()), numberOfLevels(section.NumberOfLevels()), id(id) {}

    /// A level of a section that is not loaded, as tools and tests name it. It has no `GetSection`.
    LevelId(SectionId sectionId, int id);

    template <std::same_as<Section> S>
    static LevelId FromIndex(int levelIndex, S& section) {
        return {section, levelIndex + 1};
    }

    Section& GetSection() const;
    const SectionId& GetSectionId() const { return sectionId; }

    /// The level's number, counted from 1.
    int Id() const { return id; }
    int ToIndex() const { return id - 1; }

    /// The last level of a section is its boss level.
    bool IsBossLevel() const { return id == numberOfLevels; }

    /// For example "Division.7".
    std::string ToString() const;

    /// Equal ids have the same number and the very same `Section` object.
    bool operator==(const LevelId&) const = default;

    static constexpr int DefaultNumberOfLevels = 60;

private:
    Section* section = nullptr;
    SectionId sectionId;
    int numberOfLevels = DefaultNumberOfLevels;
    int id;
};

} // namespace Ondrel::KeltorMath

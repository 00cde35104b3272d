/*
 * Makes ids without a section pointer and writes ids as text; such an id keeps the default of 60
 * levels, so number 60 counts as its boss level.
 */
#include "game/Configuration/Sections/Ids/LevelId.h"

#include "engine/Base/Errors.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath {

LevelId::LevelId(SectionId sectionId, int id) : sectionId(std::move(sectionId)), id(id) {}

Section& LevelId::GetSection() const {
    if (!section)
        throw Engine::InvalidOperationError(fmt::format("The section of level {} is not loaded.", ToString()));
    return *section;
}

std::string LevelId::ToString() const {
    return fmt::format("{}.{}", sectionId.id, id);
}

} // namespace Ondrel::KeltorMath

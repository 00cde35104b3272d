#pragma once

#include "engine/Graphics/Sprite.h"
#include "game/Configuration/Sections/Ids/LevelId.h"

#include <string_view>

namespace Content {

/// Enters the fifteen section assets in the catalogue, easiest first.
void EnterSections();

/// The palette's name for the colour of the section's operation, such as "leaf"; see docs/art.md.
std::string_view HueOf(const Ondrel::KeltorMath::SectionId& sectionId);

/// The picture on the section's tile.
Engine::Sprite TilePictureOf(const Ondrel::KeltorMath::SectionId& sectionId);

} // namespace Content

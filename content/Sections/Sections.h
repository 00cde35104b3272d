#pragma once

#include "content/Kit/Theme.h"
#include "engine/Graphics/Sprite.h"
#include "game/Configuration/Sections/Ids/LevelId.h"

namespace Content {

/// Enters the fifteen section assets in the catalogue, easiest first.
void EnterSections();

/// The hue of the section's operation.
Tone HueOf(const Ondrel::KeltorMath::SectionId& sectionId);

/// The picture on the section's tile.
Engine::Sprite TilePictureOf(const Ondrel::KeltorMath::SectionId& sectionId);

} // namespace Content

#pragma once

#include "content/Kit/Node.h"
#include "engine/UI/Controls/Button.h"

// What a player meets who comes from the game's older structure of eight sections.
namespace Content {

/// Carries their progress over, reveals the scene, and tells them what has changed. It must be the first thing in the
/// scene, so that it has run by the time anything else reads the progress.
void AddStructureUpdate(SceneObject& scene);

/// A bell that shows the news again, for as long as the reset is on offer.
Kit::Widget<UI::Button> AddUpdateNotice(Kit::Node parent);

/// The one-time reset with its confirmation. It hides itself from a player who is not offered it.
Kit::Widget<UI::Button> AddResetButton(Kit::Node parent);

} // namespace Content

#pragma once

#include "engine/Base/Subscription.h"
#include "engine/Graphics/DrawList.h"

/// What the screen shows: the world as the main camera sees it, and overlays on top.
namespace Engine::Frame {

/// Replaces the list's contents with the picture of this moment.
void Compose(DrawList& list);

/// Has `draw` add to every frame, after the world and after earlier overlays, until the subscription ends.
Subscription AddOverlay(std::function<void(DrawList&)> draw);

} // namespace Engine::Frame

#pragma once

#include "content/Kit/Node.h"

// Small movements that keep a screen alive.
namespace Content::Kit {

/// Has the node fade and grow into its place when its turn comes; see `PlayEntrances`.
Node WithEntrance(Node node);

/// Plays the entrances below the node one after another, when the scene starts.
void PlayEntrances(Node node);

/// A node that fills the parent, and gently rises by this much and sinks again. Not for a view that scrolls vertically.
Node Floating(Node parent, float height);

/// A hand that taps this point of the parent until the player first touches the screen. It is named "HelpHand".
void PointAt(Node parent, Vector2 offset);

} // namespace Content::Kit

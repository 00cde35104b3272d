#pragma once

#include "content/Kit/Texts.h"

// What whole screens have in common.
namespace Content::Kit {

/// A ribbon across the top of a screen, and a button named "back" in the corner where lines start. Gives the ribbon's
/// label, whose text is up to the caller if there is no key.
Widget<UI::Label> TitleBar(Node screen, const std::string& key, Tone hue);

/// Has the screen's title give way while the node, a dialog's visible part, is active.
void CountAsDialog(Node content);

/// Mirrors every row and grid below the node while the language is one that is read from the right.
void FollowReadingDirection(Node node);

/// Exempts the rows at and below the node from that: a keypad is the same in every language.
void KeepLeftToRight(Node node);

} // namespace Content::Kit

#pragma once

#include "content/Kit/Node.h"
#include "engine/UI/Controls/Dropdown.h"
#include "engine/UI/Controls/Toggle.h"

// Controls that are tied to the player's stored settings, wherever they are put.
namespace Content::Kit {

/// Round switches, named "MusicSwitch" and "SoundSwitch".
Widget<UI::Toggle> MusicSwitch(Node parent);
Widget<UI::Toggle> SoundSwitch(Node parent);

/// A round button, named "Language". Its list opens downwards.
Widget<UI::Dropdown> LanguageList(Node parent);

} // namespace Content::Kit

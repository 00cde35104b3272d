#pragma once

#include "content/Kit/Node.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Toggle.h"
#include "engine/UI/Image.h"

namespace Content::Kit {

/// What a button shows. Its object is named after the key, or after the icon if it has no text.
struct Caption {
    std::string icon;
    std::string key;
};

/// A control that looks raised: it sinks when it is pressed, makes a sound, and turns to stone while it is disabled.
struct Raised {
    /// Gives the control one of the shapes "button", "round" or "card". A card has no tone.
    Raised(UI::Selectable& control, const std::string& shape, std::optional<Tone> tone,
           const std::string& sound = "tap");

    Widget<UI::Image> body;

    /// The top of the shape, for whatever is to sink with it.
    Node face;
};

/// As high as a control. It fills the width that it is given.
Widget<UI::Button> Button(Node parent, const Caption& caption, Tone tone = Tone::Primary);

Widget<UI::Button> RoundButton(Node parent, const std::string& icon, Tone tone = Tone::Quiet,
                               float size = Metrics::Control);

/// A round switch with one icon for each state.
Widget<UI::Toggle> RoundToggle(Node parent, const std::string& iconWhileOff, const std::string& iconWhileOn);

/// A line with a box to tick and a text, for a column.
Widget<UI::Toggle> Checkbox(Node parent, const std::string& key);

/// Plays one of assets/sound whenever the control is pressed.
void AddPressSound(UI::Selectable& control, const std::string& sound = "tap");

} // namespace Content::Kit

#pragma once

#include "content/Kit/Node.h"
#include "engine/UI/Label.h"

// A key names a text of the string tables, and the label follows the selected locale.
namespace Content::Kit {

/// Fills the parent.
Widget<UI::Label> Text(Node parent, const std::string& key, const TextStyle& style = Type::Body,
                       Color color = Palette::Ink);

/// As high as its lines, for a column.
Widget<UI::Label> Paragraph(Node parent, const std::string& key, TextStyle style = Type::Body);

/// A label whose text is up to the code that is given it.
Widget<UI::Label> Label(Node parent, std::string name, const TextStyle& style = Type::Body, Color color = Palette::Ink);

/// Makes the label white with a dark outline, which reads on any picture.
Widget<UI::Label> Outlined(Widget<UI::Label> label);

/// A title on a ribbon. Without a key, the label's text is up to the caller.
struct Ribbon {
    Ribbon(Node parent, const std::string& key, Tone hue, float width);

    Node node;
    Widget<UI::Label> label;
};

} // namespace Content::Kit

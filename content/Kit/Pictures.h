#pragma once

#include "content/Kit/Node.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"
#include "engine/UI/Image.h"

// Ids are those of docs/art.md. None of these takes the pointer, except `Shape`.
namespace Content::Kit {

/// At its own size, in the middle. Given another size, it keeps its shape.
Widget<UI::Image> Picture(Node parent, const std::string& id);

/// Covers the parent, whatever shape that has.
Widget<UI::Image> Backdrop(Node parent, const std::string& id);

/// A skeleton that idles, with its feet in the middle of the parent.
Widget<SkeletonGraphic> Character(Node parent, const std::string& skeleton, float scale);

/// One of `ui/icons`.
Widget<UI::Image> Icon(Node parent, const std::string& icon, Color color, float size = 72);

/// An icon on a flat disc, which nobody takes for a button.
Widget<UI::Image> Emblem(Node parent, const std::string& icon, Tone hue, float size);

/// One of `ui/shapes`, such as "panel" or "ribbon-sky", filling the parent with its corners unstretched.
Widget<UI::Image> Shape(Node parent, const std::string& shape);

/// Makes the node itself that shape.
UI::Image& AddShape(Node node, const std::string& shape);

Sprite ShapeSprite(const std::string& shape);

} // namespace Content::Kit

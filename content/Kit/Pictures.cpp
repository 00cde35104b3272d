/*
 * Makes the picture objects of the interface from sprite ids, naming most of them after the id.
 * Pictures, icons, emblems and backdrops go through one helper that lets the pointer pass to what
 * lies beneath. Shapes take another path, which leaves the pointer alone and chooses the
 * unstretched borders by how the shape's name starts.
 */
#include "content/Kit/Pictures.h"

#include "engine/UI/Canvas.h"

#include <array>

namespace Content::Kit {
namespace {

// A prefix covers its whole family, and the borders are the parts of the sprite that keep their
// size when it is stretched.
struct ShapeFamily {
    std::string_view prefix;
    Insets borders;
};

/// Shapes that are not listed are stretched as a whole.
constexpr std::array ShapeFamilies{
    ShapeFamily{"button", {44, 56, 44, 60}},       ShapeFamily{"card", {48, 58, 48, 70}},
    ShapeFamily{"panel", {48, 62, 48, 62}},        ShapeFamily{"dialog", {76, 88, 76, 96}},
    ShapeFamily{"ribbon", {100, 0, 100, 0}},       ShapeFamily{"problem-panel", {56, 72, 56, 68}},
    ShapeFamily{"field", {36, 40, 36, 36}},        ShapeFamily{"well", {36, 40, 36, 36}},
    ShapeFamily{"bubble", {76, 46, 46, 72}},       ShapeFamily{"progress", {20, 0, 20, 0}},
    ShapeFamily{"rounded-small", Insets::All(12)}, ShapeFamily{"rounded-medium", Insets::All(28)},
    ShapeFamily{"rounded-large", Insets::All(48)}, ShapeFamily{"outline", Insets::All(38)},
};

Widget<UI::Image> Ornament(Node parent, const std::string& id, UI::ImageMode mode) {
    auto& image = parent.Child(id).Add<UI::Image>(Sprite::Load(id), mode);
    image.blocksPointer = false;
    return image;
}

} // namespace

Node Screen(SceneObject& root, std::string name, int layer) {
    return root.AddChild(std::move(name)).Add<UI::Canvas>(layer).Owner();
}

Widget<UI::Image> Picture(Node parent, const std::string& id) {
    const Widget picture = Ornament(parent, id, UI::ImageMode::KeepAspect);
    return picture.Size(picture->PreferredSize());
}

Widget<UI::Image> Backdrop(Node parent, const std::string& id) {
    return Ornament(parent, id, UI::ImageMode::Cover);
}

Widget<SkeletonGraphic> Character(Node parent, const std::string& skeleton, float scale) {
    // The rectangle has no extent, so the skeleton is placed by a point and its scale does not
    // depend on the parent's size.
    const Widget character = parent.Child(skeleton).Size({}).Add<SkeletonGraphic>(SkeletonData::Load(skeleton));
    character->startingAnimation = "idle";
    character->GetTransform().SetLocalScale(Vector3(scale));
    return character;
}

Widget<UI::Image> Icon(Node parent, const std::string& icon, Color color, float size) {
    const Widget picture = Picture(parent, "ui/icons#" + icon).Size(Vector2(size));
    picture->SetColor(color);
    return picture;
}

Widget<UI::Image> Emblem(Node parent, const std::string& icon, Tone hue, float size) {
    const Widget disc = Picture(parent, "ui/shapes#circle").Size(Vector2(size));
    disc->SetColor(ShadeOf(hue));
    // The icon is a child of the disc and so moves with it. On a disc of 100 it measures 62, which
    // leaves a rim of 19 on either side.
    Icon(disc, icon, Palette::White, size * 0.62f);
    return disc;
}

Widget<UI::Image> Shape(Node parent, const std::string& shape) {
    return AddShape(parent.Child(shape), shape);
}

// The first family that matches decides, so a prefix that begins with another one must be listed
// before it. "ribbon-sky" gets the ribbon's borders of 100 at its ends, and "problem-panel" is not
// caught by "panel", since the match is at the start of the name. Without a match, as for "rays",
// no borders are passed.
UI::Image& AddShape(Node node, const std::string& shape) {
    for (const ShapeFamily& family : ShapeFamilies)
        if (shape.starts_with(family.prefix))
            return node.Add<UI::Image>(ShapeSprite(shape), family.borders);
    return node.Add<UI::Image>(ShapeSprite(shape));
}

Sprite ShapeSprite(const std::string& shape) {
    return Sprite::Load("ui/shapes#" + shape);
}

} // namespace Content::Kit

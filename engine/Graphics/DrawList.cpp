/*
 * Collects quads in the order they are added, each with the clip of that moment. Every way of
 * adding ends in `AddPart`, which drops what cannot be seen.
 */
#include "engine/Graphics/DrawList.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Graphics/Picture.h"

#include <cairo.h>

namespace Engine {
namespace {

struct WhiteSquare {
    Sprite sprite = Sprite::Paint({{0, 0}, {1, 1}}, [](cairo_t* context) {
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_paint(context);
    });
};

} // namespace

void DrawList::Add(const Sprite& sprite, const Affine& toScreen, Color tint) {
    if (!sprite)
        return;
    // The extent, unlike the bounds, includes the room for soft edges, which would otherwise be
    // cut off.
    const Rect extent = sprite.Source()->Extent();
    AddPart(sprite, extent, extent, toScreen, tint);
}

void DrawList::Add(const Sprite& sprite, const Rect& target, const Affine& toScreen, Color tint) {
    if (!sprite.Bounds().IsEmpty() && !target.IsEmpty())
        Add(sprite, toScreen * Affine::Between(sprite.Bounds(), target), tint);
}

void DrawList::AddPart(const Sprite& sprite, const Rect& part, const Rect& target, const Affine& toScreen, Color tint) {
    // `isnormal` refuses zero, infinite and NaN determinants, so a map that flattens the quad to a
    // line adds nothing.
    const bool hasArea = !part.IsEmpty() && !target.IsEmpty() && std::isnormal(toScreen.Determinant());
    if (sprite && hasArea && tint.a > 0)
        quads.push_back({sprite, part, target, toScreen, tint, clip});
}

void DrawList::Fill(const Rect& target, const Affine& toScreen, Color color) {
    // One white sprite serves all plain rectangles, with the colour coming from the tint.
    const Sprite& white = ProcessWide<WhiteSquare>().sprite;
    AddPart(white, white.Bounds(), target, toScreen, color);
}

void DrawList::Clear() {
    background = Black;
    quads.clear();
    clip = Everything;
}

} // namespace Engine

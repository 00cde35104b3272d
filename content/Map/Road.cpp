/*
 * Turns a list of points into sprite pieces, one for each pair of neighbours. The constructor
 * works out their places once, and Draw lays them all twice, in two sizes and tints.
 */
#include "content/Map/Road.h"

#include <glm/trigonometric.hpp>

namespace Content {

using namespace Engine;

namespace {

constexpr Vector2 RoadPiece{116, 88};
constexpr Vector2 VergePiece{128, 100};
constexpr Color VergeTint = Color::Hex(0xC9BDC4);

} // namespace

Road::Road(Sprite piece, const std::vector<Vector2>& points) : piece(std::move(piece)) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        // From (0, 0) to (60, 60) the piece is centred on (30, 30) and turned by 45 degrees.
        const Vector2 step = points[index] - points[index - 1];
        const Vector2 middle = points[index] - step / 2.0f;
        places.push_back(Affine::From(middle, glm::degrees(std::atan2(step.y, step.x)), Vector2(1)));
        area = area.Union(Rect::Around(middle, Vector2(VergePiece.x)));
    }
}

void Road::Draw(DrawList& list, const Rect& /*rect*/, const Affine& toScreen, Color tint) const {
    // The whole verge goes down before any road, or one piece's verge would cover its neighbour's
    // road.
    Lay(list, toScreen, VergePiece, tint * VergeTint);
    Lay(list, toScreen, RoadPiece, tint);
}

void Road::Lay(DrawList& list, const Affine& toScreen, Vector2 size, Color tint) const {
    const Rect target = Rect::Around(Vector2(0), size);
    for (const Affine& place : places)
        if (const Affine placed = toScreen * place; list.Clip().Overlaps(placed.Bounds(target)))
            list.Add(piece, target, placed, tint);
}

} // namespace Content

/*
 * Places a group's children in two steps: a derived class lays them out from an origin of its own,
 * then the base class moves the whole block into the padded rectangle by the alignment. Measure
 * runs the same Distribute and takes only the block's extent, so fitted size and placement follow
 * one rule. Arrange hands each place to the child's Occupy, which continues the layout down the
 * tree.
 */
#include "engine/UI/LayoutGroups.h"

#include <algorithm>

namespace Engine::UI {
namespace {

Rect Enclosing(const std::vector<Rect>& places) {
    // Starts from the first place, since an empty rectangle would pull the origin into the result.
    Rect all = places.empty() ? Rect{} : places.front();
    for (const Rect& place : places)
        all = {glm::min(all.min, place.min), glm::max(all.max, place.max)};
    return all;
}

Rect MirroredIn(const Rect& frame, const Rect& place) {
    // A frame from 0 to 100 has the axis value 100, so a place from 10 to 30 lands on 70 to 90.
    const float axis = frame.min.x + frame.max.x;
    return {{axis - place.max.x, place.min.y}, {axis - place.min.x, place.max.y}};
}

} // namespace

void LayoutGroup::SetMirrored(bool value) {
    if (std::exchange(isMirrored, value) != value)
        InvalidateLayout();
}

Vector2 LayoutGroup::Measure(std::optional<float> width) const {
    const Vector2 room(width ? *width - padding.Total().x : 0, 0);
    return Enclosing(Distribute(Members(), room)).Size() + padding.Total();
}

void LayoutGroup::Arrange(const Rect& rect) const {
    const Children children = Members();
    const Rect inside = padding.Inside(rect);
    const std::vector<Rect> places = Distribute(children, inside.Size());
    const Rect block = Enclosing(places);
    const Vector2 offset = Aligned(block.Size(), inside, alignment).min - block.min;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Rect place{places[index].min + offset, places[index].max + offset};
        // Mirrored in the whole rectangle, not the padded one, so left and right padding change
        // sides too.
        children[index]->Occupy(isMirrored ? MirroredIn(rect, place) : place);
    }
}

bool LayoutGroup::Arranges(const RectTransform& child) {
    return child.isInGroup && !child.ignoresLayout && child.Owner().IsActive();
}

LayoutGroup::Children LayoutGroup::Members() const {
    Children members = Rectangle().children;
    std::erase_if(members, [](const RectTransform* child) { return !Arranges(*child); });
    return members;
}

std::vector<Rect> LineLayout::Distribute(const Children& children, Vector2 room) const {
    std::vector<Rect> places;
    places.reserve(children.size());
    float along = 0;
    for (const Vector2 size : Sizes(children, room)) {
        Vector2 corner = -size * Alignment();
        // Y points up, so a column runs into negative values: heights 20 and 30 with spacing 5
        // give -20 to 0 and -55 to -25.
        corner[axis] = axis == 0 ? along : -along - size.y;
        places.push_back({corner, corner + size});
        along += size[axis] + spacing;
    }
    return places;
}

std::vector<Vector2> LineLayout::Sizes(const Children& children, Vector2 room) const {
    std::vector<Vector2> sizes(children.size(), Vector2(0));
    // The loop takes off one spacing per child, one more than there are gaps, so one is added
    // first. Room 100, spacing 5, a child of 30 and two that stretch leave 105 - 35 - 5 - 5 = 60;
    // flex 1 and 2 get 20 and 40.
    float spare = room[axis] + spacing;
    float totalFlex = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (children[index]->Stretches(axis))
            totalFlex += children[index]->Flex();
        else
            sizes[index] = children[index]->SizeWithin(room);
        spare -= sizes[index][axis] + spacing;
    }
    for (std::size_t index = 0; index < children.size() && totalFlex > 0; ++index) {
        if (children[index]->Stretches(axis)) {
            room[axis] = std::max(spare, 0.0f) * children[index]->Flex() / totalFlex;
            sizes[index] = children[index]->SizeWithin(room);
        }
    }
    return sizes;
}

void GridLayout::SetSpacing(Vector2 spacing) {
    settings.spacing = spacing;
    InvalidateLayout();
}

std::vector<Rect> GridLayout::Distribute(const Children& children, Vector2 room) const {
    const Vector2 step = (settings.cellSize + settings.spacing) * Vector2(1, -1);
    std::vector<Rect> places;
    places.reserve(children.size());
    for (int index = 0; index < std::ssize(children); ++index)
        places.push_back(Rect::Around(Vector2(CellOf(index, room.x)) * step, settings.cellSize));
    return places;
}

glm::ivec2 GridLayout::CellOf(int index, float width) const {
    if (settings.rows)
        return {index / *settings.rows, index % *settings.rows};
    // A width that is exactly enough must not lose a column to rounding.
    constexpr float Tolerance = 0.01f;
    // The last column has no spacing after it, hence the extra one: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3.
    const float fitting = (width + settings.spacing.x + Tolerance) / (settings.cellSize.x + settings.spacing.x);
    const int wanted = settings.columns.value_or(static_cast<int>(fitting));
    // At least one column, even where no cell fits, or the division below would be by zero.
    const int columns = std::max(std::min(wanted, settings.maxColumns.value_or(wanted)), 1);
    return {index % columns, index / columns};
}

} // namespace Engine::UI

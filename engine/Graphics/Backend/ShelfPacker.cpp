/*
 * Packs rectangles into a square by cutting it into horizontal shelves and each shelf into
 * columns. One `Line` deals out the rows and another the columns of each shelf, both from the
 * first gap that is long enough. A shelf's rows become free again when its last item goes.
 */
#include "engine/Graphics/Backend/ShelfPacker.h"

namespace Engine {
namespace {

constexpr int ShelfHeightStep = 16;

} // namespace

std::optional<PixelSize> ShelfPacker::Take(PixelSize size) {
    // Rounds up to a multiple of 16: a height of 20 asks for 32, and the first search accepts
    // shelves up to 42 high.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    if (size.x > side)
        return std::nullopt;
    if (const auto snug = TakeOnShelf(size, height + height / 3))
        return snug;
    if (const auto top = rows.Take(height)) {
        shelvesByTop.emplace(*top, Shelf{height, Line(side)});
        return TakeOnShelf(size, height);
    }
    // No rows are left for a new shelf, so one of any sufficient height will do.
    return TakeOnShelf(size, side);
}

void ShelfPacker::GiveBack(PixelSize corner, PixelSize size) {
    Shelf& shelf = shelvesByTop.at(corner.y);
    shelf.columns.GiveBack(corner.x, size.x);
    if (--shelf.itemCount == 0) {
        rows.GiveBack(corner.y, shelf.height);
        shelvesByTop.erase(corner.y);
    }
}

std::optional<PixelSize> ShelfPacker::TakeOnShelf(PixelSize size, int greatestHeight) {
    for (auto& [top, shelf] : shelvesByTop) {
        if (shelf.height < size.y || shelf.height > greatestHeight)
            continue;
        if (const auto left = shelf.columns.Take(size.x)) {
            ++shelf.itemCount;
            return PixelSize{*left, top};
        }
    }
    return std::nullopt;
}

std::optional<int> ShelfPacker::Line::Take(int length) {
    const auto gap = std::ranges::find_if(gaps, [length](const auto& gap) { return gap.second - gap.first >= length; });
    if (gap == gaps.end())
        return std::nullopt;
    const auto [start, end] = *gap;
    gaps.erase(gap);
    if (start + length < end)
        gaps.emplace(start + length, end);
    return start;
}

void ShelfPacker::Line::GiveBack(int start, int length) {
    int end = start + length;
    // Joins the neighbouring gaps: giving back 10 to 20 between gaps 0 to 10 and 20 to 50 leaves
    // one gap, 0 to 50.
    if (const auto following = gaps.extract(end))
        end = following.mapped();
    const auto next = gaps.lower_bound(start);
    if (next != gaps.begin() && std::prev(next)->second == start)
        std::prev(next)->second = end;
    else
        gaps.emplace(start, end);
}

} // namespace Engine

#pragma once

#include "engine/Graphics/Backend/Raster.h"

#include <map>
#include <optional>

namespace Engine {

/// Hands out places in a square, on shelves of like heights, and takes them back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side), rows(side) {}

    /// The top left corner of a free place, if there is one.
    std::optional<PixelSize> Take(PixelSize size);
    void GiveBack(PixelSize corner, PixelSize size);

private:
    /// A length of which stretches are handed out.
    class Line {
    public:
        explicit Line(int length) : gaps{{0, length}} {}

        std::optional<int> Take(int length);
        void GiveBack(int start, int length);

    private:
        /// The end of each free stretch, by its start.
        std::map<int, int> gaps;
    };

    struct Shelf {
        int height;
        Line columns;
        int itemCount = 0;
    };

    std::optional<PixelSize> TakeOnShelf(PixelSize size, int greatestHeight);

    int side;
    Line rows;
    std::map<int, Shelf> shelvesByTop;
};

} // namespace Engine

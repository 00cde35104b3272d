/*
 * Draws a picture with cairo, trims its clear margins, and finds the band that blending can skip.
 * The bitmap always covers the whole extent; ink and band are found as pixel boxes and then turned
 * back into the sprite's space. Pixel rows run down while that space runs up, so each conversion
 * flips y.
 */
#include "engine/Graphics/Backend/Raster.h"

#include "engine/Graphics/Owned.h"

#include <cairo.h>

#include <algorithm>
#include <span>

namespace Engine {
namespace {

constexpr std::uint32_t AlphaBits = 0xFF000000;

/// Pixels from `first` up to, but without, `end`.
struct PixelBox {
    PixelSize first{0};
    PixelSize end{0};

    PixelSize Size() const { return end - first; }
};

/// The whole extent of a picture, as cairo drew it.
class Bitmap {
public:
    // Size depends on extent and pixels on size, so the members must stay declared in that order.
    // A width of 10.2 units at density 2 gives 20.4, rounded up to 21 pixels; even a sliver gets
    // one.
    Bitmap(const Picture& picture, float density)
        : extent(picture.Extent()),
          size(glm::max(glm::ceil(extent.Size() * density), 1.0f)),
          pixels(static_cast<std::size_t>(size.x) * size.y) {
        Draw(picture);
    }

    std::span<const std::uint32_t> Row(int y) const {
        return std::span(pixels).subspan(static_cast<std::size_t>(y) * size.x, size.x);
    }

    /// The box around all that shows, with one clear pixel around it for its edges to fade into.
    std::optional<PixelBox> Ink() const {
        // The box starts inside out, so the first row with ink sets it, and an end still at 0
        // means that there was none.
        PixelBox ink{size, PixelSize{0}};
        for (int y = 0; y < size.y; ++y) {
            const auto row = Row(y);
            const auto first = std::ranges::find_if(row, std::identity{});
            if (first == row.end())
                continue;
            // The reverse search gives the position just past the last visible pixel. In the row 0
            // 0 5 0 7 0, ink runs from 2 up to 5.
            const auto end = std::find_if(row.rbegin(), row.rend(), std::identity{}).base();
            ink.first = glm::min(ink.first, PixelSize(first - row.begin(), y));
            ink.end = glm::max(ink.end, PixelSize(end - row.begin(), y + 1));
        }
        if (ink.end.y == 0)
            return std::nullopt;
        // Where ink touches the bitmap's edge there is no clear pixel to add, so the box stops
        // there.
        return PixelBox{glm::max(ink.first - 1, 0), glm::min(ink.end + 1, size)};
    }

    /// The longest run of solid rows, less the row at either end that filtering mixes with its clearer neighbour.
    PixelBox OpaqueBand() const {
        PixelBox longest;
        // `first` is where the current solid run began; a row that is not solid moves it to the
        // next one.
        for (int y = 0, first = 0; y < size.y; ++y) {
            // Alpha fills the top byte, so only fully opaque pixels reach this value.
            if (!std::ranges::all_of(Row(y), [](std::uint32_t pixel) { return pixel >= AlphaBits; }))
                first = y + 1;
            else if (y + 1 - first > longest.Size().y)
                longest = {{0, first}, {size.x, y + 1}};
        }
        // An end at the bitmap's edge has no neighbour to mix with and stays. Solid rows 5 to 11
        // in a taller bitmap shrink to 6 to 10.
        longest.first.y += longest.first.y > 0 ? 1 : 0;
        longest.end.y -= longest.end.y < size.y ? 1 : 0;
        return longest;
    }

    Rect AreaOf(const PixelBox& box) const {
        const Vector2 first = Vector2(box.first) / Vector2(size);
        const Vector2 end = Vector2(box.end) / Vector2(size);
        // In a bitmap ten rows high, rows 2 up to 5 cover 0.5 to 0.8 of the extent, counted from
        // the bottom.
        return {glm::mix(extent.min, extent.max, Vector2{first.x, 1 - end.y}),
                glm::mix(extent.min, extent.max, Vector2{end.x, 1 - first.y})};
    }

    // The box must not be empty, as its edge pixels are what fills the border. A box of 3 by 2
    // becomes 5 by 4.
    std::vector<std::uint32_t> CopyWithBorder(const PixelBox& box) const {
        const PixelSize copySize = box.Size() + 2 * Raster::Border;
        std::vector<std::uint32_t> copy;
        copy.reserve(static_cast<std::size_t>(copySize.x) * copySize.y);
        for (int y = box.first.y - Raster::Border; y < box.end.y + Raster::Border; ++y) {
            // Clamping repeats the first and last rows above and below the box.
            const auto row = Row(std::clamp(y, box.first.y, box.end.y - 1)).subspan(box.first.x, box.Size().x);
            copy.insert(copy.end(), Raster::Border, row.front());
            copy.insert(copy.end(), row.begin(), row.end());
            copy.insert(copy.end(), Raster::Border, row.back());
        }
        return copy;
    }

private:
    void Draw(const Picture& picture) {
        // Cairo draws straight into `pixels`, which must not be resized while the surface exists.
        const Owned<cairo_surface_t> surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                size.x, size.y, size.x * static_cast<int>(sizeof(std::uint32_t))),
            cairo_surface_destroy);
        const Owned<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
        // The scale comes from the rounded size, not the density, so that the picture fills the
        // bitmap exactly: 21 / 10.2 rather than 2.
        const glm::dvec2 scale = glm::dvec2(size) / glm::dvec2(extent.Size());
        cairo_scale(context.get(), scale.x, scale.y);
        // This puts the extent's top left corner at pixel 0, 0. Nothing flips y here, so the
        // picture itself has to draw downwards, with its top at -extent.max.y.
        cairo_translate(context.get(), -extent.min.x, extent.max.y);
        picture.Draw(context.get());
    }

    Rect extent;
    PixelSize size;
    std::vector<std::uint32_t> pixels;
};

} // namespace

Raster Raster::Of(const Picture& picture, float density) {
    // An empty extent has to leave here, because drawing divides by its size.
    if (picture.Extent().IsEmpty())
        return {};
    const Bitmap bitmap(picture, density);
    const std::optional<PixelBox> ink = bitmap.Ink();
    if (!ink)
        return {};
    // The size counts the border but the area does not, so whoever places the pixels has to step
    // over it.
    return {bitmap.CopyWithBorder(*ink), ink->Size() + 2 * Border, bitmap.AreaOf(*ink),
            bitmap.AreaOf(bitmap.OpaqueBand())};
}

} // namespace Engine

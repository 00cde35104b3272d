/*
 * Renders a draw list off screen into an array of pixels, which can then be saved as a PNG or
 * probed point by point. `Take` composes the current frame and hands it to `Of`, which draws with
 * one process-wide `Offscreen`. Rows are stored top first, as Cairo wants them, while `At` counts
 * from the bottom.
 */
#include "engine/Graphics/Snapshot.h"

#include "engine/Base/Errors.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Backend/Offscreen.h"
#include "engine/Graphics/Frame.h"

#include <cairo.h>
#include <fmt/core.h>

namespace Engine {

Snapshot Snapshot::Take() {
    DrawList list;
    Frame::Compose(list);
    return Of(list);
}

Snapshot Snapshot::Of(const DrawList& list) {
    auto& offscreen = ProcessWide<Offscreen>();
    Snapshot snapshot;
    snapshot.width = Screen::Current().width;
    snapshot.height = Screen::Current().height;
    snapshot.pixels = offscreen.Draw(list);
    if (offscreen.Drawing().CanSharpen())
        snapshot.pixels = offscreen.Draw(list);
    snapshot.drawCallCount = offscreen.Drawing().DrawCallCount();
    return snapshot;
}

void Snapshot::Save(const std::filesystem::path& file) const {
    // Cairo takes pixels that it could write to, though here it only reads them.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    const int rowBytes = width * static_cast<int>(sizeof(std::uint32_t));
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, width, height, rowBytes), cairo_surface_destroy);
    // A surface that could not be made carries an error status, which this call gives back, so one
    // test covers making and writing.
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str()))
        throw Error(fmt::format("Cannot write {}: {}", file.string(), cairo_status_to_string(status)));
}

Color Snapshot::At(Vector2 point) const {
    // Rounding down comes before the test, so that -0.5 becomes -1 and is refused, where a cast
    // would make it 0.
    const PixelSize pixel = glm::floor(point);
    if (pixel.x < 0 || pixel.x >= width || pixel.y < 0 || pixel.y >= height)
        throw ArgumentOutOfRangeError(fmt::format("({}, {}) is off the screen.", point.x, point.y), "point");
    // On a screen of 800 by 600, the point (2.5, 0.2) is pixel (2, 0), in the last row: 599 * 800
    // + 2.
    return Color::Hex(pixels[(height - 1 - pixel.y) * width + pixel.x]);
}

} // namespace Engine

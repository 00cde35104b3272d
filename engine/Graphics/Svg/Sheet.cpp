/*
 * Draws and measures parts of an SVG file with librsvg. The outline is parsed once in the
 * constructor, and `Frame` answers from it without a lock. `MeasureInk` and `Draw` hold the mutex
 * while they use the document, which `Document` parses on demand and `Close` drops.
 */
#include "engine/Graphics/Svg/Sheet.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"
#include "engine/Base/ScopeExit.h"

#include <librsvg/rsvg.h>

namespace Engine {
namespace {

/// Makes a call of the library, and raises the error that it reports.
void Checked(std::string_view file, std::string_view place, auto call) {
    GError* error = nullptr;
    // The guard runs after the exception has been built, so the message is still there to be read.
    const ScopeExit freeError([&] { g_clear_error(&error); });
    call(&error);
    if (error)
        throw AssetError(file, place, error->message);
}

/// The viewport in which the sheet's units are the context's, counted from the corner of the view box.
RsvgRectangle ViewportOf(const Rect& viewBox) {
    return {0, 0, viewBox.Size().x, viewBox.Size().y};
}

// The top left corner in SVG's own coordinates, with y down again. The view box "10 20 100 50" is
// stored as (10, -70) to (110, -20), and its corner is (10, 20).
Vector2 CornerOf(const Rect& viewBox) {
    return {viewBox.min.x, -viewBox.max.y};
}

} // namespace

// `path` is declared first and so is filled first. The outline must use the member, as the
// parameter has been moved from.
Sheet::Sheet(std::string path)
    : path(std::move(path)),
      outline(SheetOutline::Parse(Files::Read(Files::Shipped(this->path)), this->path)),
      document(nullptr, [](RsvgHandle* used) { g_object_unref(used); }) {}

// None means that the id exists but has no frame, and the caller has to measure its ink. An
// unknown id throws.
std::optional<Rect> Sheet::Frame(std::string_view id) const {
    if (id.empty())
        return outline.viewBox;
    const auto element = outline.frames.find(id);
    if (element == outline.frames.end())
        throw AssetError(path, "#" + std::string(id), "no element has this id");
    return element->second;
}

Rect Sheet::MeasureInk(const std::string& id) const {
    const std::scoped_lock lock(documentInUse);
    const std::string fragment = "#" + id;
    const RsvgRectangle viewport = ViewportOf(outline.viewBox);
    RsvgRectangle ink{};
    Checked(path, fragment, [&](GError** error) {
        rsvg_handle_get_geometry_for_layer(Document(), fragment.c_str(), &viewport, &ink, nullptr, error);
    });
    // The library measures from the view box's corner, so that is added back before y is flipped.
    // With the corner at (10, 20), ink at (5, 5) starts at (15, 25).
    return FromSvg(CornerOf(outline.viewBox) + Vector2{ink.x, ink.y}, {ink.width, ink.height});
}

void Sheet::Draw(cairo_t* context, const std::string& id) const {
    const std::scoped_lock lock(documentInUse);
    const std::string fragment = "#" + id;
    const RsvgRectangle viewport = ViewportOf(outline.viewBox);
    const Vector2 corner = CornerOf(outline.viewBox);
    // Undoes the library's placing of the view box's corner at the viewport's origin, so that a
    // sheet's point (x, y) lands on the context's (x, y).
    cairo_translate(context, corner.x, corner.y);
    Checked(path, fragment, [&](GError** error) {
        rsvg_handle_render_layer(Document(), context, id.empty() ? nullptr : fragment.c_str(), &viewport, error);
    });
}

void Sheet::Close() const {
    // Does not wait for a thread that is drawing or measuring; the document then simply stays.
    if (const std::unique_lock lock(documentInUse, std::try_to_lock); lock)
        document.reset();
}

// The caller must hold `documentInUse`. After a failed parse the document is still null, so the
// next call reads the file again.
RsvgHandle* Sheet::Document() const {
    if (!document) {
        const std::string svg = Files::Read(Files::Shipped(path));
        Checked(path, "<svg>", [&](GError** error) {
            document.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), error));
        });
    }
    return document.get();
}

} // namespace Engine

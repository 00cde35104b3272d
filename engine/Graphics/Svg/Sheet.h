#pragma once

#include "engine/Graphics/Owned.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Svg/SheetOutline.h"

#include <mutex>

using RsvgHandle = struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier): the library's own name for a document

namespace Engine {

/// An SVG file, whose elements can be drawn one by one, on any thread. An empty id stands for the whole file.
///
/// It keeps only the file's outline, and reads the file again whenever it is drawn or measured after `Close`. Whatever
/// is wrong with the file raises an `AssetError`.
class Sheet {
public:
    /// Reads the shipped file's outline. The SVG library sees it only when something is measured or drawn.
    explicit Sheet(std::string path);

    std::optional<Rect> Frame(std::string_view id) const;
    Rect MeasureInk(const std::string& id) const;
    void Draw(cairo_t* context, const std::string& id) const;

    /// Frees the parsed document, which is many times the size of its text, until it is next needed.
    void Close() const;

private:
    RsvgHandle* Document() const;

    std::string path;
    SheetOutline outline;
    mutable std::mutex documentInUse;
    mutable Owned<RsvgHandle> document;
};

} // namespace Engine

/*
 * Turns names and painters into shared pictures, which sprites point to. `Load` goes through a
 * process-wide library that keeps one picture for a name and one sheet for a file, so equal names
 * give the same pointer and thus equal sprites. `Paint` bypasses the library and makes a new
 * picture at each call. `CloseSheets` frees the sheets' parsed documents but leaves the pictures
 * usable.
 */
#include "engine/Graphics/Sprite.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Graphics/Picture.h"
#include "engine/Graphics/Preparation.h"
#include "engine/Graphics/Svg/Sheet.h"

#include <map>

namespace Engine {
namespace {

class PaintedPicture : public Picture {
public:
    PaintedPicture(const Rect& bounds, Sprite::Painter painter) : bounds(bounds), painter(std::move(painter)) {}

    Rect Bounds() const override { return bounds; }
    void Draw(cairo_t* context) const override { painter(context); }
    bool CanDrawOnAnyThread() const override { return false; }

private:
    Rect bounds;
    Sprite::Painter painter;
};

/// An element of a sheet or, without an id, all of it.
class SheetPicture : public Picture {
public:
    // Looking up the frame here makes an unknown id fail in `Load`, not later while drawing.
    SheetPicture(const Sheet& sheet, std::string_view id) : sheet(sheet), id(id), frame(sheet.Frame(id)) {}

    Rect Bounds() const override { return frame ? *frame : Ink(); }
    // Measured ink is widened on each side: ink from 10 to 20 has an extent from 7 to 23. A frame
    // is taken as it is.
    Rect Extent() const override { return frame ? *frame : Rect{Ink().min - InkMargin, Ink().max + InkMargin}; }
    void Draw(cairo_t* context) const override { sheet.Draw(context, id); }
    bool CanDrawOnAnyThread() const override { return true; }

private:
    static constexpr float InkMargin = 3;

    /// Measuring takes a pass of the SVG library, so it waits until somebody asks.
    const Rect& Ink() const {
        // Pictures may be drawn on several threads, so only one measures while others wait. If
        // measuring throws, the flag stays unset and the next call tries again.
        std::call_once(measured, [this] { ink = sheet.MeasureInk(id); });
        return ink;
    }

    // Refers into the library's map, whose nodes stay in place as it grows.
    const Sheet& sheet;
    std::string id;
    std::optional<Rect> frame;
    mutable std::once_flag measured;
    mutable Rect ink;
};

/// All the art that has been asked for. It is vector data and small, so it is kept for good.
class ArtLibrary {
public:
    const std::shared_ptr<const Picture>& Find(std::string_view name) {
        if (const auto known = pictures.find(name); known != pictures.end())
            return known->second;
        return pictures.emplace(name, Read(name)).first->second;
    }

    void CloseSheets() const {
        for (const auto& [file, sheet] : sheets)
            sheet.Close();
    }

private:
    std::shared_ptr<const Picture> Read(std::string_view name) {
        const std::string file(name.substr(0, name.find('#')));
        // "ui/icons#play" splits into "ui/icons" and "play". "ui/cover" has no '#', so `file` is
        // all 8 characters, and the minimum of 9 and 8 keeps `substr` in range and gives an empty
        // id.
        const std::string_view id = name.substr(std::min(file.size() + 1, name.size()));
        // A sheet holds a mutex and cannot be moved, so it is built inside the map, and only for a
        // new file.
        const Sheet& sheet = sheets.try_emplace(file, "assets/art/" + file + ".svg").first->second;
        return std::make_shared<SheetPicture>(sheet, id);
    }

    std::map<std::string, Sheet> sheets;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
};

} // namespace

Sprite Sprite::Load(std::string_view name) {
    return Sprite(ProcessWide<ArtLibrary>().Find(name));
}

Sprite Sprite::Paint(const Rect& bounds, Painter painter) {
    return Sprite(std::make_shared<PaintedPicture>(bounds, std::move(painter)));
}

void CloseSheets() {
    ProcessWide<ArtLibrary>().CloseSheets();
}

Rect Sprite::Bounds() const {
    return picture ? picture->Bounds() : Rect{};
}

} // namespace Engine

#pragma once

#include "engine/Graphics/DrawList.h"

#include <cstdint>
#include <filesystem>

namespace Engine {

/// A picture of the screen at its current size, drawn as the window would draw it but with no need of a display.
class Snapshot {
public:
    /// Of the world and the interface as they are now.
    static Snapshot Take();
    static Snapshot Of(const DrawList& list);

    /// Writes a PNG file.
    void Save(const std::filesystem::path& file) const;

    /// The colour of the pixel at a point of the screen, counted from the bottom left.
    Color At(Vector2 point) const;

    int Width() const { return width; }
    int Height() const { return height; }
    int DrawCallCount() const { return drawCallCount; }

    bool operator==(const Snapshot&) const = default;

private:
    Snapshot() = default;

    int width = 0;
    int height = 0;
    int drawCallCount = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace Engine

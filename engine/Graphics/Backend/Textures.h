#pragma once

#include "engine/Graphics/Backend/Raster.h"
#include "engine/Graphics/Backend/ShelfPacker.h"
#include "engine/Graphics/Owned.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// A raster in a texture. Its room is given back when the last copy goes.
struct Patch {
    /// None for a picture that shows nothing.
    std::shared_ptr<SDL_Texture> texture;
    bool isInAtlas = false;
    std::size_t pixelCount = 0;

    /// As in `Raster`.
    Rect area;
    Rect opaque;

    /// From the sprite's space to texture coordinates.
    Affine toTexture;
};

/// Puts the raster in a texture of its own.
Patch UploadAlone(SDL_Renderer& renderer, const Raster& raster);

/// The one texture that all small pictures share, so that they are drawn in one call. It must outlive its patches.
class Atlas {
public:
    Atlas(SDL_Renderer& renderer, int side);

    int Side() const { return side; }

    /// Whether the raster is small enough to belong here.
    bool Suits(const Raster& raster) const;

    /// Gives nothing when there is no room.
    std::optional<Patch> Upload(const Raster& raster);

private:
    int side;
    Owned<SDL_Texture> texture;
    ShelfPacker packer;
};

} // namespace Engine

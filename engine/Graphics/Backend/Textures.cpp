/*
 * Copies rasters into SDL textures, either one of their own or a place in the shared atlas. Both
 * ways end in `Write`, which also works out the map from the sprite's space to texture
 * coordinates. The patch's shared pointer carries the clean-up: it destroys a lone texture, but
 * for the atlas it only frees the place.
 */
#include "engine/Graphics/Backend/Textures.h"

#include "engine/Graphics/Backend/Sdl.h"

namespace Engine {
namespace {

/// No picture takes more of the atlas than one part in this many.
constexpr int AtlasShare = 20;

Owned<SDL_Texture> MakeTexture(SDL_Renderer& renderer, PixelSize size) {
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    SDL_SetTextureScaleMode(Made(texture, "make a texture"), SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

Patch Write(const Raster& raster, std::shared_ptr<SDL_Texture> texture, PixelSize textureSize, PixelSize corner) {
    const SDL_Rect place{corner.x, corner.y, raster.size.x, raster.size.y};
    SDL_UpdateTexture(texture.get(), &place, raster.pixels.data(), place.w * static_cast<int>(sizeof(std::uint32_t)));

    // The border is left out on each side, so `raster.area` maps to just the pixels within it. Top
    // and bottom swap below because the area's y runs up and the texture's runs down.
    const Vector2 topLeft = Vector2(corner + Raster::Border) / Vector2(textureSize);
    const Vector2 bottomRight = Vector2(corner + raster.size - Raster::Border) / Vector2(textureSize);
    return {.texture = std::move(texture),
            .pixelCount = raster.pixels.size(),
            .area = raster.area,
            .opaque = raster.opaque,
            .toTexture = Affine::Between(raster.area, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}})};
}

} // namespace

Patch UploadAlone(SDL_Renderer& renderer, const Raster& raster) {
    return Write(raster, MakeTexture(renderer, raster.size), raster.size, {0, 0});
}

Atlas::Atlas(SDL_Renderer& renderer, int side)
    : side(side), texture(MakeTexture(renderer, {side, side})), packer(side) {}

bool Atlas::Suits(const Raster& raster) const {
    // With a side of 2000 the limits are 500 in height and 200,000 pixels in all: 1000 by 200
    // fits, 1000 by 300 does not.
    return raster.size.x <= side && raster.size.y <= side / 4 &&
           raster.size.x * raster.size.y <= side * side / AtlasShare;
}

std::optional<Patch> Atlas::Upload(const Raster& raster) {
    const std::optional<PixelSize> corner = packer.Take(raster.size);
    if (!corner)
        return std::nullopt;
    // The deleter holds `this`, so the atlas must not move in memory while patches are about.
    const auto giveBack = [this, corner, size = raster.size](SDL_Texture*) { packer.GiveBack(*corner, size); };
    Patch patch = Write(raster, {texture.get(), giveBack}, {side, side}, *corner);
    patch.isInAtlas = true;
    // Drawing a part of so small a picture without blending would save less than the extra draw call costs.
    patch.opaque = {};
    return patch;
}

} // namespace Engine

#pragma once

#include "engine/Graphics/Backend/RasterWorkers.h"
#include "engine/Graphics/Backend/Sharpness.h"
#include "engine/Graphics/Backend/Textures.h"

#include <list>
#include <unordered_map>

namespace Engine {

/// Keeps pictures in textures at the sizes they are shown at. When room runs out, what was shown longest ago goes.
///
/// A picture that is growing or shrinking makes do with the pixels it has, and gets new ones once it holds still.
class RasterCache {
public:
    struct Usage {
        int rastersMade = 0;
        std::size_t texturePixels = 0;
    };

    explicit RasterCache(SDL_Renderer& renderer);

    void BeginFrame();

    /// The pixels to draw the quad with, rasterised on the spot if need be. They stay until the next frame begins.
    const Patch& Find(const Quad& quad);

    /// Whether this frame made do somewhere, so that drawing it again would sharpen it.
    bool HasMadeDo() const { return !makeshifts.empty(); }

    /// Has the quad's picture rasterised in the background, unless it is there already or cannot be.
    void Request(const Quad& quad);

    /// Whether the quad's picture has been requested and is yet to be collected.
    bool IsAwaited(const Quad& quad) const;

    /// Takes in what the background has finished, though no more than one frame has time for.
    void Collect();

    Usage CurrentUsage() const;

private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        float density;
        Patch patch;
        std::uint64_t lastUse;
    };

    struct Order {
        std::shared_ptr<const Picture> picture;
        float density;
        std::future<Raster> raster;
    };

    struct Makeshift {
        const Picture* picture;
        float idealDensity;
    };

    using Entries = std::unordered_multimap<const Picture*, Entry>;

    Entry* Nearest(const Quad& quad, const Sharpness& sharpness);
    bool MakesDo(const Entry& entry, const Sharpness& sharpness);
    Entry& Add(std::shared_ptr<const Picture> picture, float density, const std::function<Raster()>& rasterise);
    Patch Upload(const Raster& raster);
    void TrimLargePictures(std::size_t screens, std::uint64_t framesUnseen);
    bool EvictOldest(bool fromAtlas, std::uint64_t framesUnseen);
    std::size_t PixelsOutsideAtlas() const;
    void FitAtlasToScreen();

    SDL_Renderer& renderer;
    std::optional<Atlas> atlas;
    Entries entries;
    std::vector<Makeshift> makeshifts;
    std::vector<Makeshift> lastMakeshifts;
    std::list<Order> orders;
    RasterWorkers workers;
    std::uint64_t frame = 0;
    int rastersMade = 0;
};

} // namespace Engine

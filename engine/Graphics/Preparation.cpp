/*
 * Hands a list's pictures to the raster cache and waits, frame by frame, until they are collected.
 * `RasteriseInto` must have named a cache first, or there is nothing to do.
 */
#include "engine/Graphics/Preparation.h"

#include "engine/Async/Waits.h"
#include "engine/Graphics/Backend/RasterCache.h"
#include "engine/Scene/Scenes.h"

#include <malloc.h>

namespace Engine {
namespace {

RasterCache* cacheToFill = nullptr;

/// Left to itself, the allocator learns to keep blocks the size of a backdrop instead of giving them back.
constexpr int SmallestBlockGivenBack = 512 * 1024;

} // namespace

bool IsRasterising() {
    return cacheToFill != nullptr;
}

Task<> Rasterise(DrawList list) {
    if (!IsRasterising())
        co_return;
    for (const Quad& quad : list.Quads())
        cacheToFill->Request(quad);
    // Waiting starts only after all requests are made, so that the workers can share them. The
    // cache is checked again after each frame, as the subscription may have ended meanwhile.
    for (const Quad& quad : list.Quads())
        while (IsRasterising() && cacheToFill->IsAwaited(quad))
            co_await NextFrame();
}

Subscription RasteriseInto(RasterCache& cache) {
    cacheToFill = &cache;
    auto collecting = std::make_shared<Subscription>(FrameLoop::On(Phase::Platform, [&cache] { cache.Collect(); }));
    return Subscription([collecting] { cacheToFill = nullptr; });
}

Subscription GiveMemoryBackAfterEachLoad() {
    mallopt(M_MMAP_THRESHOLD, SmallestBlockGivenBack);
    return Scenes::Loaded().Subscribe([](const SceneObject&) {
        CloseSheets();
        malloc_trim(0);
    });
}

} // namespace Engine

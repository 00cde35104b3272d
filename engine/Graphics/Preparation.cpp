#include "engine/Graphics/Preparation.h"

#include "engine/Async/Waits.h"
#include "engine/Graphics/Backend/RasterCache.h"

namespace Engine {
namespace {

RasterCache* cacheToFill = nullptr;

} // namespace

bool IsRasterising() {
    return cacheToFill != nullptr;
}

Task<> Rasterise(DrawList list) {
    if (!IsRasterising())
        co_return;
    for (const Quad& quad : list.Quads())
        cacheToFill->Request(quad);
    for (const Quad& quad : list.Quads())
        while (IsRasterising() && cacheToFill->IsAwaited(quad))
            co_await NextFrame();
}

Subscription RasteriseInto(RasterCache& cache) {
    cacheToFill = &cache;
    auto collecting = std::make_shared<Subscription>(FrameLoop::On(Phase::Platform, [&cache] { cache.Collect(); }));
    return Subscription([collecting] { cacheToFill = nullptr; });
}

} // namespace Engine

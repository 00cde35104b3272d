#pragma once

#include "engine/Async/Task.h"
#include "engine/Graphics/DrawList.h"

namespace Engine {

class RasterCache;

/// Whether there is a window to rasterise for. Without one, nobody needs to draw a list for `Rasterise`.
bool IsRasterising();

/// Rasterises the list's SVG pictures in the background, on screen or not, so that showing them will not stall a frame.
/// With nothing to do it completes at once.
Task<> Rasterise(DrawList list);

/// Has `Rasterise` fill this cache until the subscription ends.
Subscription RasteriseInto(RasterCache& cache);

/// Frees what was parsed to rasterise the art so far. Sprites stay valid.
void CloseSheets();

/// A scene is rasterised by the time it is activated, and that leaves megabytes behind which nothing needs any more.
/// Until the subscription ends, they are freed after each load and handed back to the system. Take it before the
/// first scene.
Subscription GiveMemoryBackAfterEachLoad();

} // namespace Engine

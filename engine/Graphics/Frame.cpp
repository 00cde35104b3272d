/*
 * Composes a frame in a cleared list: first what the main camera sees, then what the overlays add.
 * Without a camera the overlays still draw, over the background that `Clear` has reset to black.
 */
#include "engine/Graphics/Frame.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Scene/ActiveComponents.h"

#include <map>

namespace Engine::Frame {
namespace {

struct Overlays : Signal<DrawList&> {};

void DrawWorld(DrawList& list, const Camera& camera) {
    // A multimap keeps equal keys in order of insertion, so renderers that share a `sortingOrder`
    // draw in the order in which `ActiveComponents` gives them.
    std::multimap<int, const Renderer*> renderers;
    for (const Renderer* renderer : ActiveComponents<Renderer>())
        renderers.emplace(renderer->sortingOrder, renderer);
    const Affine worldToScreen = camera.WorldToScreen();
    list.background = camera.backgroundColor;
    for (const auto& [order, renderer] : renderers)
        Log::Guarded([&] { renderer->Draw(list, worldToScreen); });
}

} // namespace

void Compose(DrawList& list) {
    list.Clear();
    if (const Camera* camera = Camera::Main())
        DrawWorld(list, *camera);
    Log::Guarded([&] { ProcessWide<Overlays>().Emit(list); });
}

Subscription AddOverlay(std::function<void(DrawList&)> draw) {
    return ProcessWide<Overlays>().Subscribe(std::move(draw));
}

} // namespace Engine::Frame

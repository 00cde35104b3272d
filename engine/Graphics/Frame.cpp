#include "engine/Graphics/Frame.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"

namespace Engine::Frame {
namespace {

struct Overlays : Signal<DrawList&> {};

} // namespace

void Compose(DrawList& list) {
    list.Clear();
    Log::Guarded([&] { ProcessWide<Overlays>().Emit(list); });
}

Subscription AddOverlay(std::function<void(DrawList&)> draw) {
    return ProcessWide<Overlays>().Subscribe(std::move(draw));
}

} // namespace Engine::Frame

#include "engine/Text/MathLayout.h"

#include <cstdint>
#include <cstdlib>

/// Whatever the markup, it is set and drawn, and ends up inside its box.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    const Rect box{{0, 0}, {900, 300}};
    const MathLayout layout({reinterpret_cast<const char*>(data), size}, 100, {}, box);
    DrawList list;
    layout.Draw(list, {}, {});
    if (!Rect{box.min, box.max + 1.0f}.Contains(layout.NaturalSize() * layout.FitScale()))
        std::abort();
    return 0;
}

/*
 * Keeps the engine's random generator out of the header that holds the `Shuffle` template.
 */
#include "Infrastructure/Runtime/Extensions/Lists/ListExtensions.h"

#include "engine/Base/Random.h"

namespace Vastrum::Infrastructure::Extensions::ListExtensions {

// Both bounds are narrowed to `int`, so the element count must fit in one.
std::ptrdiff_t Detail::DrawPartner(std::ptrdiff_t index, std::ptrdiff_t count) {
    return Engine::Random::Range(static_cast<int>(index), static_cast<int>(count));
}

} // namespace Vastrum::Infrastructure::Extensions::ListExtensions

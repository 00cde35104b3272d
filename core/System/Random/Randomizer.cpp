/*
 * Keeps one process-wide pointer to the randomizer in use, which begins at the default one and is
 * swapped by contexts. Nested contexts must close in reverse order of opening, since each puts
 * back the pointer it found.
 */
#include "core/System/Random/Randomizer.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Base/Random.h"

namespace Ondrel::Core::Random {
namespace {

struct Choice {
    IRandomizer* current = &Randomizer::Default();
};

} // namespace

int EngineRandomizer::Range(int maxExclusive) {
    return Engine::Random::Range(0, maxExclusive);
}

int EngineRandomizer::Range(int min, int maxExclusive) {
    return Engine::Random::Range(min, maxExclusive);
}

IRandomizer& Randomizer::Default() {
    return Engine::ProcessWide<EngineRandomizer>();
}

IRandomizer& Randomizer::Current() {
    return *Engine::ProcessWide<Choice>().current;
}

void Randomizer::SetCurrent(IRandomizer& randomizer) {
    Engine::ProcessWide<Choice>().current = &randomizer;
}

RandomizerContext::RandomizerContext(IRandomizer& current) : previous(&Randomizer::Current()) {
    Randomizer::SetCurrent(current);
}

void RandomizerContext::Dispose() {
    // The exchange leaves null behind, so the destructor restores nothing after an explicit
    // Dispose.
    if (IRandomizer* restored = std::exchange(previous, nullptr))
        Randomizer::SetCurrent(*restored);
}

} // namespace Ondrel::Core::Random

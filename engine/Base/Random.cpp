#include "engine/Base/Random.h"

#include "engine/Base/ProcessWide.h"

#include <random>

namespace Engine::Random {
namespace {

struct Generator {
    std::mt19937_64 bits{std::random_device{}()};
    Script script;
};

} // namespace

int Range(int min, int maxExclusive) {
    auto& [bits, script] = ProcessWide<Generator>();
    if (script.range)
        return script.range(min, maxExclusive);
    return std::uniform_int_distribution(min, maxExclusive > min ? maxExclusive - 1 : min)(bits);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    // The largest number of equal steps that a float can tell apart.
    constexpr int Steps = 1 << 24;
    auto& [bits, script] = ProcessWide<Generator>();
    if (script.value)
        return script.value();
    return static_cast<float>(std::uniform_int_distribution(0, Steps)(bits)) / Steps;
}

void Seed(std::uint64_t seed) {
    ProcessWide<Generator>().bits.seed(seed);
}

Subscription Follow(Script script) {
    Script& current = ProcessWide<Generator>().script;
    return Subscription([&current, previous = std::exchange(current, std::move(script))] { current = previous; });
}

} // namespace Engine::Random

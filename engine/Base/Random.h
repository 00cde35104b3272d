#pragma once

#include "engine/Base/Subscription.h"

#include <cstdint>
#include <functional>

/// The one random generator of the process. Unless it is seeded, every run draws other numbers.
namespace Engine::Random {

/// One draw from [min, maxExclusive). An empty or reversed range gives `min`.
int Range(int min, int maxExclusive);

/// One draw from [min, max].
float Range(float min, float max);

/// One draw from [0, 1].
float Value();

void Seed(std::uint64_t seed);

/// Answers draws in the generator's place. The kind of draw that has no function stays random.
struct Script {
    std::function<int(int min, int maxExclusive)> range;
    std::function<float()> value;
};

/// Lets the script answer until the subscription ends.
Subscription Follow(Script script);

} // namespace Engine::Random

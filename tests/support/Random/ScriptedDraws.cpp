/*
 * Routes the engine's draws to two queues, one for integers and one for floats. A draw whose queue
 * is empty falls back to a default-seeded generator, so a run can be repeated. The draw is noted
 * before it is answered, so the error for an unfitting number ends with the draw that refused it.
 */
#include "tests/support/Random/ScriptedDraws.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Random.h"

#include <fmt/core.h>

namespace Testing {
namespace {

template <class T>
T TakeFirst(std::deque<T>& values) {
    const T first = values.front();
    values.pop_front();
    return first;
}

} // namespace

// The callbacks are bound to `this`, so the object must stay where it was built. `script` is the
// last member and so is destroyed before the queues.
ScriptedDraws::ScriptedDraws(std::deque<int> integers, std::deque<float> chances)
    : integers(std::move(integers)),
      chances(std::move(chances)),
      script(Engine::Random::Follow({.range = std::bind_front(&ScriptedDraws::NextInteger, this),
                                     .value = std::bind_front(&ScriptedDraws::NextChance, this)})) {}

int ScriptedDraws::NextInteger(int min, int maxExclusive) {
    Note(fmt::format("{}..{}", min, maxExclusive - 1));
    // An empty range such as 5 to 5 exclusive would end at 4. It is raised to 5..5, so that the
    // distribution gets valid bounds.
    const int max = std::max(min, maxExclusive - 1);
    const int value = integers.empty() ? std::uniform_int_distribution(min, max)(fallback) : TakeFirst(integers);
    if (value < min || value > max)
        throw Engine::InvalidOperationError(fmt::format("{} cannot come from the last draw of {}", value, asked));
    return value;
}

float ScriptedDraws::NextChance() {
    Note("f");
    return chances.empty() ? std::uniform_real_distribution<float>()(fallback) : TakeFirst(chances);
}

void ScriptedDraws::Note(const std::string& draw) {
    asked.append(asked.empty() ? "" : " ").append(draw);
}

} // namespace Testing

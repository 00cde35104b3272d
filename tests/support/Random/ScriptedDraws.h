#pragma once

#include "engine/Base/Subscription.h"

#include <deque>
#include <random>
#include <string>

namespace Testing {

/// Answers the engine's draws with the given numbers, then at random, and notes what was asked for.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::deque<int> integers = {}, std::deque<float> chances = {});

    /// Every draw so far with both ends included, and "f" for a float: "1..9 0..1 f".
    const std::string& Asked() const { return asked; }

private:
    int NextInteger(int min, int maxExclusive);
    float NextChance();
    void Note(const std::string& draw);

    std::deque<int> integers;
    std::deque<float> chances;
    std::string asked;
    std::minstd_rand fallback;
    Engine::Subscription script;
};

} // namespace Testing

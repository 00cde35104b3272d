#pragma once

#include "engine/Base/Errors.h"

#include <utility>

// Drawing again until a draw is acceptable. Arguments that admit no acceptable draw must not hang the game, so every
// such loop is written with one of these.
namespace Ondrel::Core::Random {

/// Far above need: the most demanding level takes about 2,500 tries on a bad day.
inline constexpr int MaxTries = 100'000;

class RedrawLimitError : public Engine::InvalidOperationError {
public:
    RedrawLimitError();
};

/// Repeats `step` while `condition` holds. More than `MaxTries` steps raise a `RedrawLimitError`.
void RedrawWhile(auto condition, auto step) {
    for (int tries = 0; condition(); ++tries) {
        if (tries == MaxTries)
            throw RedrawLimitError();
        step();
    }
}

/// The first value that `attempt` gives; it returns an empty optional to be tried again.
auto Redraw(auto attempt) {
    for (int tries = 0; tries < MaxTries; ++tries)
        if (auto result = attempt())
            return *std::move(result);
    throw RedrawLimitError();
}

/// The first result of `draw` that `isAccepted`.
auto DrawUntil(auto draw, auto isAccepted) {
    for (int tries = 0; tries < MaxTries; ++tries)
        if (auto result = draw(); isAccepted(result))
            return result;
    throw RedrawLimitError();
}

} // namespace Ondrel::Core::Random

#pragma once

#include "core/Prelude.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/InputMode.h"

#include <chrono>
#include <string>

namespace Ondrel::KeltorMath {

/// How one level is played.
struct GameMode {
    int numberOfMonsters = 0;

    /// How long a monster takes to walk to the player.
    std::chrono::seconds enemiesMovementDuration{};
    std::chrono::seconds spawnDelay{};
    Problems::InputMode inputMode{};

    std::string ToString() const;

    bool operator==(const GameMode&) const = default;
};

} // namespace Ondrel::KeltorMath

/*
 * Writes a game mode as one line of text, with both durations as bare numbers of seconds and the
 * input mode by its name.
 */
#include "game/Configuration/Sections/GameMode.h"

#include "engine/Base/Names.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath {

std::string GameMode::ToString() const {
    return fmt::format(
        "GameMode {{ NumberOfMonsters = {}, EnemiesMovementDuration = {}, SpawnDelay = {}, InputMode = {} }}",
        numberOfMonsters, enemiesMovementDuration.count(), spawnDelay.count(), EnumName(inputMode));
}

} // namespace Ondrel::KeltorMath

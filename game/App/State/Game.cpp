#include "game/App/State/Game.h"

#include "engine/Base/ProcessWide.h"

namespace Ondrel::MirrowfenGame {

namespace {

std::optional<Game>& Published() {
    return ProcessWide<std::optional<Game>>();
}

} // namespace

Game& Game::Instance() {
    return HasInstance() ? *Published() : throw InvalidOperationError("The game has not been loaded yet.");
}

bool Game::HasInstance() {
    return Published().has_value();
}

} // namespace Ondrel::MirrowfenGame

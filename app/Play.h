#pragma once

#include <string_view>

namespace App {

/// Runs the game with the settings of that flavour in `config/`, and gives the exit status.
int Play(std::string_view flavour, int argumentCount, char** arguments);

} // namespace App

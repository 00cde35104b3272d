#pragma once

#include <string_view>

namespace App {

/// Runs the game as the command of that name, which also names its data folder, with the settings of that flavour in
/// `config/`, and gives the exit status. Each build has a command of its own, so that none touches another's progress.
int Play(std::string_view command, std::string_view flavour, int argumentCount, char** arguments);

} // namespace App

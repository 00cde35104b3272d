/*
 * Bundles the start-up steps into a function, hands it to the program with the window's details,
 * and returns the result of running it.
 */
#include "app/Play.h"

#include "content/Catalogue.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Window/Program.h"

namespace App {

int Play(std::string_view command, std::string_view flavour, int argumentCount, char** arguments) {
    // Refers to `flavour` in this call, so it must not be called after Play returns.
    const auto start = [&] {
        Engine::BuildConfig::Select(flavour);
        Content::FillCatalogue();
        Content::StartGame();
    };
    const Engine::Program program{
        .command = std::string(command), .title = "Grumkin Math", .icon = "icon", .start = start};
    return program.Run(argumentCount, arguments);
}

} // namespace App

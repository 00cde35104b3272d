#pragma once

namespace Content {

/// Enters every scene, template and asset of the game in the catalogue.
void FillCatalogue();

/// Loads the first scene, from which the game goes on by itself. The catalogue must be filled.
void StartGame();

} // namespace Content

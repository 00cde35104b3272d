#pragma once

namespace Content {

/// Enters the four level scenes in the catalogue, and the dialogs that end a level.
void EnterLevels();

} // namespace Content

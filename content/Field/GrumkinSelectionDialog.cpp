/*
 * Builds the dialog in which a grumkin is picked: two dropdowns, one filled from the kinds and one
 * from the walks, are handed to the selection component, and the dialog can be answered with OK or
 * closed.
 */
#include "content/Field/GrumkinSelectionDialog.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Inputs.h"
#include "game/Scenes/Level/Dialogs/LevelGrumkinSelectionDialog/LevelGrumkinSelectionDialog.h"

namespace Content {

void BuildGrumkinSelectionDialog(SceneObject& root) {
    const Kit::Dialog dialog(root, "dev.next-grumkin.title", {.hue = Tone::Plum});
    auto& selection = root.Add<Ondrel::KeltorMath::LevelGrumkinSelectionDialog>();
    selection.typeDropdown = Kit::Dropdown(dialog.body, "Grumkins", "grumkin");
    selection.animationDropdown = Kit::Dropdown(dialog.body, "Walks", "forward");
    dialog.Answer<Kit::DialogResult_OK>({"play", "dev.next-grumkin.send"}, Tone::Primary).Closable();
}

} // namespace Content

/*
 * Builds the dialog that asks for an environment: a question, a dropdown that is handed to
 * StartupDevelopmentDialog, and one answer to start with. It can also be closed.
 */
#include "content/StartUp/EnvironmentDialog.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Inputs.h"
#include "game/Scenes/StartUp/Dialogs/StartupDevelopmentDialog.h"

namespace Content {

void BuildEnvironmentDialog(SceneObject& root) {
    const Kit::Dialog dialog(root, "environment.title", {.hue = Tone::Plum});
    dialog.Text("environment.question");
    root.Add<StartupDevelopmentDialog>().dropdown = Kit::Dropdown(dialog.body, "Environments", "cloud");
    dialog.Answer<Kit::DialogResult_OK>({"play", "environment.start"}, Tone::Primary).Closable();
}

} // namespace Content

/*
 * Builds the dialogs that announce the new section structure and offer a progress reset, and wires
 * them to the scene and to two buttons. The start-up object carries the migrator, the task runner
 * that the reveal is tied to, and a news dialog that runs by itself. The bell opens the same news
 * on demand from the same template, so both tell one story. The bell and the reset button share
 * one helper for their visibility.
 */
#include "content/Update/StructureUpdate.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Pictures.h"
#include "content/Loading/LoadingScene.h"
#include "content/Sections/Sections.h"
#include "game/App/UI/Dialogs/ModalDialogManager.h"
#include "game/Scenes/GameUpdateDialogs/NewStructureUpdateDialogManager.h"
#include "game/Scenes/GameUpdateDialogs/ResetProgress.h"
#include "game/Scenes/GameUpdateDialogs/SectionsStructureMigrator.h"
#include "game/Scenes/LoadingProgress/SceneInitializationTaskRunner.h"

namespace Content {

using namespace Ondrel::KeltorMath;

namespace {

void BuildUpdateDialog(SceneObject& root) {
    const Kit::Dialog dialog(root, "update.title", {.hue = Tone::Sun, .width = 1320});
    const Kit::Node tiles = dialog.body.Child("Tiles").Row().Height(196);
    // Each name serves both as the node's name and as the key of its tile picture, so a section
    // that is renamed must be renamed here too.
    for (const char* section : {"Addition100.Learning", "Multiplication100.Learning", "Mixed1000"})
        tiles.Child(section).Add<UI::Image>(TilePictureOf({section}), UI::ImageMode::KeepAspect);
    dialog.Text("update.news")
        .Text("update.reset")
        .Answer<Kit::DialogResult_OK>({"play", "update.play"}, Tone::Primary);
}

void BuildResetDialog(SceneObject& root) {
    const Kit::Dialog dialog(root, "reset.title", {.hue = Tone::Danger});
    Kit::Icon(dialog.body, "warning", Palette::Alarm, 160);
    // Keeping the progress answers Cancel and only the red button answers OK, which lets the code
    // that shows the dialog tell the two apart.
    dialog.Text("reset.warning")
        .Answer<Kit::DialogResult_Cancel>({"close", "reset.keep"}, Tone::Secondary)
        .Answer<Kit::DialogResult_OK>({"trash", "reset.confirm"}, Tone::Danger);
}

Template UpdateDialog() {
    return {"UpdateDialog", BuildUpdateDialog};
}

// The component is added to the very button it is given, so button and component belong to the
// same node.
void ShowOnlyWhileResetIsOffered(Kit::Widget<UI::Button> button) {
    button.Add<NewStructureUpdateNotificationButton>().button = button;
}

} // namespace

void AddStructureUpdate(SceneObject& scene) {
    SceneObject& update = scene.AddChild("StructureUpdate");
    update.Add<Ondrel::MirrowfenGame::SectionsStructureMigrator>();
    RevealAfter(scene, update.Add<Vastrum::Zephrane::App::Levels::SceneInitializationTaskRunner>());

    auto& news = update.Add<NewStructureUpdateDialogManager>();
    news.dialogTemplate = UpdateDialog();
    news.runOnStart = true;
}

Kit::Widget<UI::Button> AddUpdateNotice(Kit::Node parent) {
    const Kit::Widget bell = Kit::RoundButton(parent, "bell", Tone::Sun);
    Kit::Picture(bell, "ui/shapes#badge").Size({44, 44}).At(Anchor::TopRight);
    ShowOnlyWhileResetIsOffered(bell);

    auto& news = bell.Add<Vastrum::App::UI::ModalDialogManager>();
    news.modalDialogTemplate = UpdateDialog();
    // The manager itself keeps the click subscription, because the handler captures that manager
    // by reference.
    news.Keep(bell->OnClick([&news] { news.InstantiateDialogAndShowModal(); }));
    return bell;
}

Kit::Widget<UI::Button> AddResetButton(Kit::Node parent) {
    const Kit::Widget button = Kit::Button(parent, {"restart", "reset.open"}, Tone::Danger);
    ShowOnlyWhileResetIsOffered(button);

    auto& confirmation = button.Add<ResetProgressConfirmationDialogManager>();
    confirmation.dialogTemplate = Template("ResetDialog", BuildResetDialog);
    auto& reset = button.Add<ResetProgressButton>();
    reset.button = button;
    // The confirmation manager is added before the reset component, since it is what the component
    // is pointed at here.
    reset.dialogManager = confirmation;
    return button;
}

} // namespace Content

/*
 * Builds the parents' screen from two panels: the guide, and a picture with a promise above the
 * buttons for contact, the beta club and resetting. BuildParentsScreen makes the screen and its
 * title bar, then a spread that holds both panels. AddPanel gives each panel its entrance, and
 * PlayEntrances follows once both are in place.
 */
#include "content/Parents/ParentsScreen.h"

#include "content/BetaClub/BetaClub.h"
#include "content/Keys.h"
#include "content/Kit/Dialog.h"
#include "content/Kit/Motion.h"
#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Sound.h"
#include "content/Loading/LoadingScene.h"
#include "content/Parents/Guide.h"
#include "content/Update/StructureUpdate.h"
#include "engine/Device/BuildConfig.h"
#include "game/App/Analytics/AnalyticsTimerComponent.h"
#include "game/Scenes/ContactUs/ContactUsButton.h"

namespace Content {

using namespace Kit;

namespace {

/// For those who would rather write from another device.
void AddAddress(Node column, float size) {
    // The address is no localization key, so the label is made literal and gets its text directly.
    const Widget address = Label(column, "Address", {.size = size, .minSize = 20, .isLiteral = true}, Palette::SoftInk);
    address.Height(size * 1.3f)->SetText(BuildConfig::Text("contactAddress"));
}

void BuildContactDialog(SceneObject& root) {
    const Dialog dialog(root, "contact.title");
    Icon(dialog.body, "mail", ShadeOf(Tone::Sky), 150);
    dialog.Text("contact.invitation");
    AddAddress(dialog.body, Type::Heading.size);
    Paragraph(dialog.body, "privacy.sent.mail", Type::Small);
    dialog.Closable().Answer<DialogResult_OK>({"mail", "contact.write"}, Tone::Primary);
}

void AddContactButton(Node column) {
    const Widget button = Button(column, {"mail", "contact.open"}, Tone::Secondary);
    auto& contact = button.Add<Vastrum::Zephrane::Scenes::ParentsSection::ContactUsWithDialogButton>();
    contact.button = button;
    contact.localizedEmailSubject = {"contact.subject"};
    // Handed over as a template, so the dialog is not built along with the button.
    contact.contactUsDialog = Template("ContactDialog", BuildContactDialog);
}

/// The buttons stand one above the other as a set: each caption keeps to one line, as small as it must be.
void KeepCaptionsOnOneLine(Node panel) {
    // Inactive buttons count too, as they may be shown later. Each button in the panel must have a
    // label somewhere below it.
    for (UI::Button* button : panel.Object().FindAllInChildren<UI::Button>(Include::Inactive))
        button->Owner().FindInChildren<UI::Label>(Include::Inactive)->SetWrapping(false);
}

void AddActions(Node panel) {
    panel.Column({16, {32, 32, 32, 48}});
    Picture(Floating(panel.Child("Picture"), 8), "pictures/loading-lesson").Stretch();
    Paragraph(panel, "parents.promise", Type::Small);
    AddContactButton(panel);
    AddBetaClubEntry(panel);
    AddResetButton(panel);
    // Must stay last, as it reaches only the buttons that are already in the panel.
    KeepCaptionsOnOneLine(panel);
}

/// All of a tablet's width, but only part of what a wider screen adds, so that lines stay short enough to read.
Node AddSpread(Node screen) {
    // The width is 0.45 of the screen's plus 736. A screen 1440 wide leaves 0.275 * 1440 - 368 =
    // 28 on either side, and one 2560 wide leaves 336, so the spread takes 504 of the 1120 added.
    return screen.Child("Spread").Stretch({-368, 176, -368, 20}, {0.275f, 0}, {0.725f, 1}).Row({16});
}

Node AddPanel(Node spread, std::string name) {
    const Node panel = WithEntrance(spread.Child(std::move(name)));
    AddShape(panel, "panel");
    return panel;
}

} // namespace

void BuildParentsScreen(SceneObject& root) {
    Reveal(root);
    AddBackgroundMusic(root, "menu");

    const Node screen = Screen(root, "Parents");
    screen.Add<Vastrum::Zephrane::App::AnalyticsTimerComponent>().namePrefix = Keys::ParentsSection;
    Backdrop(screen, "backdrops/home");
    TitleBar(screen, "parents.title", Tone::Plum);

    const Node spread = AddSpread(screen);
    AddParentsGuide(AddPanel(spread, "Guide"));
    AddActions(AddPanel(spread, "Actions").Width(520));
    // Both panels must be in the spread by now for their entrances to be played.
    PlayEntrances(spread);
    FollowReadingDirection(spread);
}

} // namespace Content

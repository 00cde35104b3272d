/*
 * Adds the button for the other games and builds the dialog that it opens. The button holds only a
 * template, with BuildOtherGamesDialog as its builder. The dialog takes its looks from
 * DialogFrame, while its cards, close button, parent gate and timelines are handed to a
 * NewGameAdsDialog on the same root.
 */
#include "content/Home/OtherGames.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "content/ParentGate/ParentGate.h"
#include "engine/Base/Names.h"
#include "game/App/UI/OtherGamesDialog/NewGameAdsDialog.h"
#include "game/App/UI/OtherGamesDialog/OndrelApp.h"
#include "game/App/UI/OtherGamesDialog/OtherGames.h"
#include "game/Scenes/StartPlaying/StoreSpecificComponent.h"

namespace Content {

using namespace Kit;
using namespace Ondrel::App::MF;

namespace {

/// A card that is named after its game.
Widget<UI::Button> AddGameCard(Node row, OndrelApp app, const std::string& picture) {
    const Widget card = row.Child(EnumName(app)).Size({340, 440}).Add<UI::Button>();
    card.Add<OndrelAppComponent>().app = app;

    // A card has no tone, so the shape is asked for by its bare name.
    const Node face = Raised(*card, "card", std::nullopt).face;
    Picture(face, "ui/games#" + picture).At(Anchor::Top, {0, -28});
    Label(face, "Name", Type::Button).Place(Anchor::Bottom, {0, 20}, {300, 70})->SetText(EnumName(app));
    return card;
}

// This uses DialogFrame and not Dialog, because Dialog would add an OkCancelModalDialog of its own
// to the root, next to the NewGameAdsDialog that runs this one.
void BuildOtherGamesDialog(SceneObject& root) {
    const DialogFrame frame(root, "games.title", {.hue = Tone::Tangerine, .width = 1240});
    auto& dialog = root.Add<NewGameAdsDialog>();
    const Node row = frame.body.Child("Games").Row().Fit();
    dialog.tryGameButtons = {AddGameCard(row, OndrelApp::Mirrowfen, "mirrowfen"),
                             AddGameCard(row, OndrelApp::Tovranel, "tovranel"),
                             AddGameCard(row, OndrelApp::Zephrane, "zephrane")};
    Paragraph(frame.body, "games.hint", Type::Small);
    dialog.cancelButton = frame.AddCloseButton();
    dialog.protectedSceneGuardTemplate = ParentGateTemplate();

    dialog.contentObjects = {frame.content};
    // The plain `show` only fades and pops. This dialog needs the timeline that also switches
    // `content` on.
    dialog.showTimeline = frame.ShowFromHidden();
    dialog.hideTimeline = frame.hide;
}

} // namespace

void AddOtherGamesButton(Node parent) {
    using OndrelAppsExtensions::StoresWithLinks;
    const Widget button = RoundButton(parent, "games", Tone::Tangerine);
    button.Add<Vastrum::Zephrane::Scenes::StartPlaying::StoreSpecificComponent>().stores.assign(StoresWithLinks.begin(),
                                                                                                StoresWithLinks.end());
    auto& games = button.Add<OtherGames>();
    games.button = button;
    games.adsDialogTemplate = Template("OtherGamesDialog", BuildOtherGamesDialog);
}

} // namespace Content

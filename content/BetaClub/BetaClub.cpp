/*
 * Builds the beta club's screen and the button that leads to it from elsewhere. The screen is a
 * backdrop, a title bar and one panel with a picture, three perks and a join button. That button
 * and a template of the form are handed to the BetaTestersClub component, which is added here but
 * has its behaviour elsewhere.
 */
#include "content/BetaClub/BetaClub.h"

#include "content/BetaClub/JoinForm.h"
#include "content/Keys.h"
#include "content/Kit/Buttons.h"
#include "content/Kit/Motion.h"
#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Sound.h"
#include "content/Kit/Texts.h"
#include "content/Loading/LoadingScene.h"
#include "game/Scenes/BetaTestersClub/BetaTestersClub.h"
#include "game/Scenes/Navigation/SceneButtons.h"

namespace Content {
namespace {

void AddPerk(Kit::Node column, const std::string& icon, Tone hue, const std::string& key) {
    const Kit::Node line = column.Child("Perk").Row().Height(124);
    Kit::Emblem(line, icon, hue, 104);
    Kit::Text(line, key, Type::FromStart(Type::Body));
}

/// Gives the button that opens the form.
Kit::Widget<UI::Button> AddInvitation(Kit::Node panel) {
    Kit::AddShape(panel.Column({28, {64, 56, 64, 68}}), "panel");
    Kit::Paragraph(panel, "club.invitation", Type::Heading);

    // Three perks of 124 take 372 of the 410 in height, which leaves 38 for the gaps between them.
    // A fourth would not fit.
    const Kit::Node halves = panel.Child("Halves").Row({40}).Height(410);
    Kit::Picture(Kit::Floating(halves.Child("Picture").Width(550), 8), "pictures/loading-parade").Stretch();
    const Kit::Node perks = halves.Child("Perks").Column({12});
    AddPerk(perks, "gift", Tone::Tangerine, "club.perk.early");
    AddPerk(perks, "heart", Tone::Berry, "club.perk.say");
    AddPerk(perks, "mail", Tone::Sky, "club.perk.free");
    return Kit::Button(panel, {"flask", "club.join"}).Width(640);
}

} // namespace

void BuildBetaClubScreen(SceneObject& root) {
    Reveal(root);
    Kit::AddBackgroundMusic(root, "menu");
    const Kit::Node screen = Kit::Screen(root);
    Kit::Backdrop(screen, "backdrops/home");
    Kit::TitleBar(screen, "club.title", Tone::Teal);

    // The height is given as 0 because Fit takes it from the content, while the width stays at
    // 1360.
    const Kit::Node panel = screen.Child("Invitation").Place(Anchor::Center, {0, -64}, {1360, 0}).Fit();
    auto& club = screen.Add<Vastrum::App::BetaTestersClub>();
    club.joinButton = AddInvitation(panel);
    club.modalDialogTemplate = Template("JoinForm", BuildJoinForm);
    Kit::FollowReadingDirection(panel);
}

// The button starts hidden, and the caller receives it in that state. The loader is added to the
// parent and not to the button, and holds the button as its betaTestersSection. The parent must
// therefore be able to take that component.
Kit::Node AddBetaClubEntry(Kit::Node parent) {
    const Kit::Widget button = Kit::Button(parent, {"flask", "club.open"}, Tone::Teal);
    auto& navigation = button.Add<Ondrel::Navigation::LoadSceneButton>();
    navigation.button = button;
    navigation.sceneToLoad = Ondrel::AssetReferenceScene(Keys::BetaClub);
    parent.Add<Vastrum::App::BetaTestersProgramLoader>().betaTestersSection = button.Hidden();
    return button;
}

} // namespace Content

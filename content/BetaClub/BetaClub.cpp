#include "content/BetaClub/BetaClub.h"

#include "content/BetaClub/JoinForm.h"
#include "content/Keys.h"
#include "content/Kit/Dialog.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Sound.h"
#include "content/Kit/Texts.h"
#include "content/Loading/LoadingScene.h"
#include "game/Scenes/BetaTestersClub/BetaTestersClub.h"
#include "game/Scenes/Navigation/SceneButtons.h"

namespace Content {
namespace {

void AddPerk(Kit::Node column, const std::string& icon, const std::string& key) {
    const Kit::Node line = column.Child("Perk").Row().Height(116);
    const Kit::Widget disc = Kit::Shape(line, "circle").Size(Vector2(96));
    disc->SetColor(Palette::SoftInk);
    Kit::Icon(disc, icon, Palette::White, 58);
    Kit::Text(line, key, Type::FromStart(Type::Body));
}

Kit::Widget<UI::Button> AddInvitation(Kit::Node screen) {
    const Kit::Node window = Kit::Window(screen, "club.title", {.hue = Tone::Teal, .width = 1280});
    const Kit::Node board = window.Child("Invitation").Column().Fit();
    Kit::Paragraph(board, "club.invitation");

    const Kit::Node halves = board.Child("Halves").Row({32}).Height(380);
    Kit::Picture(halves, "pictures/loading-parade").Size({500, 356});
    const Kit::Node perks = halves.Child("Perks").Column({12});
    AddPerk(perks, "gift", "club.perk.early");
    AddPerk(perks, "heart", "club.perk.say");
    AddPerk(perks, "shield", "club.perk.free");
    return Kit::Button(board, {"flask", "club.join"}).Width(640);
}

} // namespace

void BuildBetaClubScreen(SceneObject& root) {
    Reveal(root);
    Kit::AddBackgroundMusic(root, "menu");
    const Kit::Node screen = Kit::Screen(root);
    Kit::Backdrop(screen, "backdrops/home");

    auto& club = screen.Add<Vastrum::App::BetaTestersClub>();
    club.joinButton = AddInvitation(screen);
    club.modalDialogTemplate = Template("JoinForm", BuildJoinForm);

    const Kit::Widget back = Kit::RoundButton(screen, "back").InCorner(Anchor::TopLeft);
    back.Add<Ondrel::Navigation::NavigateBackButton>().button = back;
}

Kit::Node AddBetaClubEntry(Kit::Node parent) {
    const Kit::Widget button = Kit::Button(parent, {"flask", "club.open"}, Tone::Teal);
    auto& navigation = button.Add<Ondrel::Navigation::LoadSceneButton>();
    navigation.button = button;
    navigation.sceneToLoad = Ondrel::AssetReferenceScene(Keys::BetaClub);
    parent.Add<Vastrum::App::BetaTestersProgramLoader>().betaTestersSection = button.Hidden();
    return button;
}

} // namespace Content

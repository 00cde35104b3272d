/*
 * Puts the home screen together under the given root. What belongs to the root itself comes first:
 * the update, consent and digits questions and the music. Then comes the screen, whose backdrop
 * stays still while one scrolled column carries the header, the tiles and the lawn from top to
 * bottom.
 */
#include "content/Home/HomeScreen.h"

#include "content/Development/Development.h"
#include "content/Digits/DigitsDialog.h"
#include "content/Home/Header.h"
#include "content/Home/Tiles.h"
#include "content/Kit/Inputs.h"
#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Sound.h"
#include "content/Parents/Privacy.h"
#include "content/Update/StructureUpdate.h"
#include "game/App/UI/Helpers/QuitApplicationByBackButton.h"

namespace Content {

using namespace Kit;

namespace {

/// Those who scroll to the end find the keeper on the lawn, facing two grumkins.
void AddLawn(Node page) {
    constexpr float Scale = 0.62f;
    const Node lawn = page.Child("Lawn").Height(270);
    Character(lawn, "keeper", Scale).At(Anchor::Bottom, {-300, 50});
    Character(lawn, "fuzzball", Scale).At(Anchor::Bottom, {110, 44});
    Character(lawn, "toadstool", Scale).At(Anchor::Bottom, {320, 56});
}

} // namespace

void BuildHomeScreen(SceneObject& root) {
    AddStructureUpdate(root);
    AddConsentQuestion(root);
    AddDigitsQuestion(root);
    AddBackgroundMusic(root, "menu");

    const Node screen = Screen(root, "Home");
    screen.Add<QuitApplicationByBackButton>();
    Backdrop(screen, "backdrops/home");

    const Node page = Scroller(screen).content.Column({.spacing = 12, .padding = {.top = 12, .bottom = 40}});
    AddHomeHeader(page);
    AddSectionTiles(page);
    AddLawn(page);
    FollowReadingDirection(page);
    // It hangs on the screen and not on the page, so it keeps its corner while the page scrolls.
    AddDevelopmentButton(screen).InCorner(Anchor::BottomRight);
}

} // namespace Content

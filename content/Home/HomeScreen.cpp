#include "content/Home/HomeScreen.h"

#include "content/Home/Tiles.h"
#include "content/Kit/Inputs.h"
#include "content/Kit/Pictures.h"
#include "content/Update/StructureUpdate.h"
#include "game/App/UI/Helpers/QuitApplicationByBackButton.h"

namespace Content {

using namespace Kit;

namespace {

void AddHeader(Node page) {
    const Node header = page.Child("Header").Height(180);
    Picture(header, "ui/title#wide").Stretch();
    AddUpdateNotice(header).InCorner(Anchor::TopRight);
}

} // namespace

void BuildHomeScreen(SceneObject& root) {
    AddStructureUpdate(root);

    const Node screen = Screen(root, "Home");
    screen.Add<QuitApplicationByBackButton>();
    Backdrop(screen, "backdrops/home");

    const Node page = Scroller(screen).content.Column({.spacing = 8, .padding = {0, 12, 0, 40}});
    AddHeader(page);
    AddSectionTiles(page);
}

} // namespace Content

#include "content/Home/HomeScreen.h"

#include "content/Update/StructureUpdate.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace Content {

using namespace Engine;

void BuildHomeScreen(SceneObject& root) {
    AddStructureUpdate(root);

    SceneObject& screen = root.AddChild("Home");
    screen.Add<UI::Canvas>();
    screen.AddChild("Backdrop").Add<UI::Image>(Sprite::Load("backdrops/home"), UI::ImageMode::Cover);
}

} // namespace Content

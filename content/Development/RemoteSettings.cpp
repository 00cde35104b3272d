#include "content/Development/ToolScreen.h"
#include "content/Kit/Inputs.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "game/App/DevSettings/Menu/InspectionLabels.h"

namespace Content {

using namespace Kit;

void BuildRemoteSettingsPage(SceneObject& root) {
    const Node page = AddToolPage(root, "dev.remote.title", Tone::Sky);
    const Node sheet = Scroller(Shape(page, "problem-panel").Child("Sheet").Stretch(Insets::All(64))).content.Column();

    // The values come from a server, so they are never read as markup.
    const TextStyle style = Type::FromStart({.size = 40, .wraps = true, .isLiteral = true});
    page.Add<Vastrum::Zephrane::Scenes::Map::RemoteConfigDevMenuPage>().content =
        Label(sheet, "Settings", style, Palette::Cream).Fit();
}

} // namespace Content

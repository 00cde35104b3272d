/*
 * Enters the scenes of the development tools under their keys and makes the button that leads to
 * them. Four of the five scenes are reached from the fifth, the menu, and their builders are
 * declared together in ToolScreen.h.
 */
#include "content/Development/Development.h"

#include "content/Development/ToolScreen.h"
#include "content/Keys.h"
#include "engine/Assets/Catalogue.h"
#include "game/App/DevSettings/Menu/DevelopmentModeButton.h"

namespace Content {

void EnterDevelopmentTools() {
    Catalogue::AddScene(Keys::DevelopmentMenu, BuildDevelopmentMenu);
    Catalogue::AddScene(Keys::RemoteSettings, BuildRemoteSettingsPage);
    Catalogue::AddScene(Keys::HangTest, BuildHangTest);
    Catalogue::AddScene(Keys::GeneratorBench, BuildGeneratorBench);
    Catalogue::AddScene(Keys::Laboratory, BuildLaboratory);
}

// The button carries two components: LeadTo adds the one that changes the scene, and
// DevelopmentModeButton is given the same button to look after.
Kit::Widget<UI::Button> AddDevelopmentButton(Kit::Node parent) {
    const Kit::Widget button = LeadTo(Keys::DevelopmentMenu, Kit::RoundButton(parent, "wrench", Tone::Night));
    button.Add<Vastrum::Zephrane::Scenes::Map::DevelopmentModeButton>().button = button;
    return button;
}

} // namespace Content

/*
 * Builds a scene for looking at monsters: a field to walk on, and a desk with dropdowns for type,
 * skin, walk and pace and a button that spawns. LaboratoryController does the work at run time;
 * the code here only hands it the field's parts and the desk's widgets. The field therefore has to
 * exist before UseField, and the controller before either helper.
 */
#include "content/Development/ToolScreen.h"
#include "content/Field/Field.h"
#include "content/Kit/Inputs.h"
#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "content/Loading/LoadingScene.h"
#include "game/App/DevSettings/Laboratory/LaboratoryController.h"

namespace Content {

using namespace Kit;

namespace {

/// The level's own spawner is never started: it only lends its monsters and the ends of their path.
void UseField(LaboratoryController& laboratory, const Field& field) {
    laboratory.levelPlayerCamera = field.camera;
    // The burrow is the only place to spawn from, though the controller takes a list.
    laboratory.spawnPlaces = {field.burrow};
    laboratory.grumkins = field.spawner->enemiesPool;
    laboratory.spawnPosition = field.spawner->spawnPosition;
    laboratory.endPosition = field.spawner->endPoint;
}

// Makes a title with a dropdown below it and returns the dropdown. The title's key also names the
// node. The caption is kept on one line, so a long choice can't make the box grow.
Widget<UI::Dropdown> AddChoice(Node desk, const std::string& titleKey, std::string name, float share = 1) {
    const Node choice = desk.Child(titleKey).Flex(share).Column({.spacing = 4, .alignment = Anchor::Bottom});
    Text(choice, titleKey, Type::Small, Palette::Cream);
    const Widget dropdown = Dropdown(choice, std::move(name), "");
    dropdown->caption->SetWrapping(false);
    return dropdown;
}

void AddControls(Node screen, LaboratoryController& laboratory) {
    const Node desk = Shape(screen, "problem-panel").Place(Anchor::Bottom, {0, Metrics::Margin}, {ToolPageWidth, 264});
    desk.Row({.spacing = 12, .padding = {36, 36, 36, 44}, .alignment = Anchor::Bottom});
    laboratory.typeDropdown = AddChoice(desk, "dev.laboratory.grumkin", "Grumkins");
    laboratory.skinDropdown = AddChoice(desk, "dev.laboratory.skin", "Skins");
    laboratory.walkAnimationDropdown = AddChoice(desk, "dev.laboratory.walk", "Walks");
    // The four choices share what the button, fixed at 168, leaves over. Of 1 + 1 + 1 + 1.3 = 4.3
    // shares this one gets about 30 percent, the others about 23 each.
    laboratory.walkAnimationVariationDropdown = AddChoice(desk, "dev.laboratory.paces", "Paces", 1.3f);
    laboratory.spawnButton = RoundButton(desk, "grumkin", Tone::Primary, 168);
}

} // namespace

// The controller sits on the screen node, while the field hangs directly under the root.
void BuildLaboratory(SceneObject& root) {
    const Field field = AddField(root, {Landscape::Meadow, Landscape::Orchard, Landscape::Marsh, Landscape::Snow});
    const Node screen = Screen(root);
    auto& laboratory = screen.Add<LaboratoryController>();
    UseField(laboratory, field);
    AddControls(screen, laboratory);
    TitleBar(screen, "dev.laboratory.title", Tone::Leaf);
    Reveal(root);
}

} // namespace Content

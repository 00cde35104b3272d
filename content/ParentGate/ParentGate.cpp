/*
 * Builds the gate's dialog, with a question and its display in one half and a keypad in the other.
 * BuildParentGate puts a ParentGatePanel on the hidden content, and AddQuestion and AddKeypad fill
 * in its display and buttons. A guard on the root then gets that panel, together with the
 * timelines that show and hide the dialog.
 */
#include "content/ParentGate/ParentGate.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "game/App/UI/ParentGate/ParentGateScenesGuard.h"
#include "game/Scenes/Navigation/NavigationService.h"

namespace Content {

using Vastrum::Zephrane::App::UI::ParentGatePanel;
using Vastrum::Zephrane::App::UI::ParentGateScenesGuard;

namespace {

constexpr Vector2 KeySize{152, Metrics::Control};
constexpr float KeyGap = 14;

void AddQuestion(Kit::Node parent, ParentGatePanel& panel) {
    const Kit::Node column = parent.Child("Question").Column();
    Kit::Emblem(column, "parents", Tone::Plum, 168);
    Kit::Text(column, "gate.question");

    const Kit::Node screen = Kit::Shape(column, "problem-panel").Height(184);
    panel.display =
        Kit::Label(screen, "Year", {.size = 104, .hasFixedDigits = true}, Palette::White).Stretch({13, 21, 13, 27});
}

Kit::Widget<UI::Button> AddDigitKey(Kit::Node row, int digit) {
    const Kit::Widget key = row.Child(std::to_string(digit)).Size(KeySize).Add<UI::Button>();
    const Kit::Node face = Kit::Raised(*key, "button", Tone::Secondary, "key").face;
    Kit::Label(face, "Digit", {.size = 68})->SetText(std::to_string(digit));
    return key;
}

void AddKeypad(Kit::Node parent, ParentGatePanel& panel) {
    // Just wide enough for three keys and the two gaps between them: 3 * 152 + 2 * 14 = 484.
    const Kit::Node keypad = parent.Child("Keypad").Column({KeyGap}).Width(3 * KeySize.x + 2 * KeyGap).Fit();
    Kit::KeepLeftToRight(keypad);
    // Returns the row, so that the last one can take the delete button beside its 0.
    const auto addRow = [&](std::initializer_list<int> digits) {
        const Kit::Node row = keypad.Child("Row").Row({KeyGap}).Height(KeySize.y);
        for (const int digit : digits)
            panel.digitButtons.push_back(AddDigitKey(row, digit));
        return row;
    };
    // The order of these calls is the order of digitButtons: 1 to 9 land at indices 0 to 8, and 0
    // lands at index 9.
    addRow({1, 2, 3});
    addRow({4, 5, 6});
    addRow({7, 8, 9});
    panel.deleteButton = Kit::Button(addRow({0}), {"backspace"}, Tone::Tangerine);
}

} // namespace

void BuildParentGate(SceneObject& root) {
    const Kit::DialogFrame frame(root, "gate.title", {.hue = Tone::Plum, .width = 1220, .layer = Layer::ParentGate});
    auto& panel = frame.content.Hidden().Add<ParentGatePanel>();
    const Kit::Node halves = frame.body.Child("Halves").Row({56}).Fit();
    AddQuestion(halves, panel);
    AddKeypad(halves, panel);
    panel.closeButton = frame.AddCloseButton();

    // The guard sits on the root, outside the content that starts out hidden.
    auto& guard = root.Add<ParentGateScenesGuard>();
    guard.panel = panel;
    guard.showTimeline = frame.show;
    guard.hideTimeline = frame.hide;
}

Template ParentGateTemplate() {
    return {Vastrum::PracticeMode::GameOver::NavigationService::ParentGateKey, BuildParentGate};
}

} // namespace Content

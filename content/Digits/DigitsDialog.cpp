/*
 * Builds the dialog that asks which digits a player reads, and gives a scene the component that
 * can show it. The dialog has two cards, each a toggle with a sample of its digits, joined by a
 * toggle group so that they form one choice. AddDigitsQuestion builds no dialog itself: it hands
 * the builder over as a template.
 */
#include "content/Digits/DigitsDialog.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "game/Localization/NumbersFormatDialog.h"

namespace Content {
namespace {

Kit::Widget<UI::Toggle> AddDigitsCard(Kit::Node row, std::string name, std::string sample) {
    const Kit::Widget card = row.Child(std::move(name)).Add<UI::Toggle>();
    const Kit::Node face = Kit::Raised(*card, "card", std::nullopt).face;
    Kit::Label(face, "Sample", {.size = 132, .isLiteral = true})->SetText(std::move(sample));

    const Kit::Node tick = Kit::Shape(face, "round-leaf").Size(Vector2(92)).At(Anchor::TopRight, {16, 16});
    Kit::Icon(tick, "check", Palette::White, 52).At(Anchor::Center, {0, 5});
    // The tick starts hidden; the toggle is given it as the mark for its chosen state.
    card->checkmark = tick.Hidden();
    // The group is looked up on the row, so the row must have one before its first card is made.
    card->group = row.Object().Get<UI::ToggleGroup>();
    return card;
}

void BuildDigitsDialog(SceneObject& root) {
    const Kit::Dialog dialog(root, "digits.title", {.hue = Tone::Teal});
    dialog.Text("digits.question");

    const Kit::Node cards = dialog.body.Child("Cards").Row({40}).Height(260);
    // Has to stay above the two AddDigitsCard calls, which fetch this group from the row.
    cards.Add<UI::ToggleGroup>();
    // The component sits on the dialog's content and learns of both cards and the confirming
    // button through its fields.
    auto& choice = dialog.content.Add<NumbersFormatSelectionDialog>();
    choice.normalNumbersOption = AddDigitsCard(cards, "WesternDigits", "123");
    choice.eastArabicNumbersOption = AddDigitsCard(cards, "EasternDigits", "١٢٣");
    const Kit::Widget confirm = Kit::Button(dialog.Footer(), {"check", "digits.confirm"}).Width(428);
    choice.okButton = dialog.Bind<Kit::DialogResult_OK>(confirm);
    dialog.Closable();
}

} // namespace

void AddDigitsQuestion(SceneObject& scene) {
    scene.AddChild("DigitsQuestion").Add<NumbersFormatInitializer>().numbersFormatDialogTemplate =
        Template("DigitsDialog", BuildDigitsDialog);
}

} // namespace Content

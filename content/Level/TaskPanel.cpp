/*
 * Builds the part of the level screen where a problem is shown and answered: the problem along the
 * top, and a row of choices and a digit keypad along the bottom. `AddTaskPanel` puts them under
 * one node and hands their controllers to a `LevelTaskPanel`. Both answer areas start hidden and
 * add their opening motion to one storyboard, so a single timeline serves either. The problem and
 * the keypad also have an entrance that plays by itself, and the choices have a separate timeline
 * for leaving.
 */
#include "content/Level/TaskPanel.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Kit/Buttons.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Sound.h"
#include "content/Kit/Texts.h"
#include "game/App/UI/Buttons/MultipleTransitions/ExtendedButton.h"

#include <fmt/core.h>

namespace Content {

using namespace Kit;
using namespace Ondrel::KeltorMath::Problems;
using Vastrum::PracticeMode::DigitButton;
using Vastrum::Timeline::Storyboard;

namespace {

constexpr Vector2 KeySize{196, 136};
constexpr Vector2 KeyGap{16, 10};

/// Centres the node on the top or the bottom edge. It is `width` wide on a 4:3 screen, and gains a quarter of whatever
/// a wider one adds.
Node AlongEdge(Node node, Vector2 edge, float margin, Vector2 size) {
    // The anchors span a quarter of the parent's width, and the overhang adds a fixed amount on
    // each side. For a width of 1360 the overhang is 680 - 180 = 500, so a screen of 1440 gives
    // 360 + 1000 = 1360, and one of 1920 gives 480 + 1000 = 1480.
    constexpr float NarrowestScreen = 1440;
    constexpr Vector2 Reach{1.0f / 8, 0};
    const float overhang = size.x / 2 - NarrowestScreen * Reach.x;
    node.Stretch(Insets::Symmetric(-overhang, 0), edge - Reach, edge + Reach).Pivot(edge).Height(size.y);
    // Turns the margin inwards from either edge: upwards by `margin` at the bottom, where `edge.y`
    // is 0, and downwards at the top, where it is 1. Sideways the factor is 0.
    node.Rect().SetAnchoredPosition((1.0f - 2.0f * edge) * margin);
    return node;
}

/// Answers are locked between any two problems, so they only dim, where other buttons would turn to stone.
Raised MakeAnswerControl(Node node, Tone tone, const std::string& sound) {
    auto& button = node.Add<Vastrum::PracticeMode::ExtendedButton>();
    // Locked from the start, so that no answer can be given before the control is enabled.
    button.SetInteractable(false);
    const Raised look(button, "button-" + NameOf(tone), std::nullopt, sound);
    auto& dimming = node.Add<Vastrum::PracticeMode::ColorTransition>();
    dimming.targetGraphic = look.body;
    dimming.colors = {.highlightedColor = {}, .pressedColor = {}, .disabledColor = Color::Hex(0xECEBE6)};
    return look;
}

ProblemChoiceAnswerController& AddChoices(Node panel, Storyboard& appear) {
    const Node row = AlongEdge(panel.Child("Choices"), Anchor::Bottom, 44, {1360, 232}).Row().Hidden();
    auto& choices = row.Add<ProblemChoiceAnswerController>();
    Storyboard disappear(row);
    for (std::size_t index = 0; index < OptionsCount; ++index) {
        const Widget option = AddAnswerOption(row, fmt::format("Answer{}", index + 1));
        // Invisible until `appear` fades it in, since its turn may come later than the row's.
        option.Add<UI::CanvasGroup>().SetAlpha(0);
        // The options follow each other by 40ms. The fourth starts at 120ms, so the row has fully
        // appeared after 360ms and fully gone after 300ms.
        const Seconds turn = 40ms * index;
        appear.Fade(option, 0, 1, {turn, 120ms}).Pop(option, 0.7f, 1, {turn, 240ms});
        disappear.Fade(option, 1, 0, {turn, 180ms}).Scale(option, 1, 0.7f, {turn, 180ms});
        choices.answerOptions.emplace_back(*option);
    }
    choices.answersDisappearTimeline = disappear.Player();
    return choices;
}

DigitButton& AddDigitKey(Node grid, int digit) {
    const Node node = grid.Child(fmt::format("Key{}", digit));
    const Node face = MakeAnswerControl(node, Tone::Cream, "key").face;
    auto& key = node.Add<DigitButton>();
    // `MakeAnswerControl` added the button as an `ExtendedButton`. It is found here by its base
    // type, so this has to follow that call.
    key.button = node.Object().Get<UI::Button>();
    key.digitValue = digit;
    key.label = Label(face, "Digit", {.size = 88});
    key.label->SetText(std::to_string(digit));
    return key;
}

/// It empties the whole number, so it shows a broom: a backspace, as on the parent gate, would promise one digit.
UI::Button& AddClearKey(Node row) {
    // The key stands beside the grid and gets no cell size from it, so it sets its own width to
    // match the digits.
    const Node node = row.Child("Clear").Width(KeySize.x);
    Icon(MakeAnswerControl(node, Tone::Tangerine, "key").face, "broom", Palette::White, 128);
    return node.Object().Get<UI::Button>();
}

/// The keys have no sound for the verdict, as each of the four answer buttons has.
void AddVerdictSounds(ProblemAnswerContoller& answers) {
    AudioSource& source = AddSoundSource(answers.Owner(), Channel::Sfx);
    // The source keeps the subscription whose lambda refers to it.
    source.Keep(answers.OnProblemAnswered().Subscribe(
        [&source](bool isCorrect) { source.PlayOneShot(AudioClip::Load(isCorrect ? "right" : "wrong")); }));
}

ProblemManualInputAnswerController& AddKeypad(Node panel, Storyboard& appear) {
    // Two rows of keys and the gap between them make a height of 2 * 136 + 10 = 282. Five digits
    // and the clear key take 6 * 196 + 5 * 16 = 1256 of the width.
    const Node keypad = panel.Child("Keypad").Place(Anchor::Bottom, {0, 16}, {1360, 2 * KeySize.y + KeyGap.y}).Hidden();
    const Node row = keypad.Child("Keys").Row({KeyGap.x});
    const Node grid = row.Child("Digits").Grid({.cellSize = KeySize, .spacing = KeyGap, .columns = 5});
    grid.Fit(UI::Fit::Both);

    auto& keys = keypad.Add<ManualInputPanelDigit>();
    // With five columns, this order puts 1 to 5 in the upper row and 6 to 0 in the lower one.
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
        keys.digitButtons.emplace_back(AddDigitKey(grid, digit));
    keys.clearButton = AddClearKey(row);

    // It slides in once. After that it stays under the fingers, and only nods to each new problem.
    keypad.Add<UI::CanvasGroup>().SetAlpha(0);
    Storyboard(keypad).Slide(keypad, {0, -200}, {0, 0}, {0ms, 250ms}).Fade(keypad, 0, 1, {0ms, 200ms}).AutoPlay();
    // The nod scales the inner row, which leaves the position and alpha of the keypad to the
    // entrance above.
    appear.Pop(row, 0.97f, 1, {0ms, 240ms});

    auto& answers = keypad.Add<ProblemManualInputAnswerController>();
    answers.manualInputPanel = keys;
    answers.maxNumberOfDigitsInAnswer = 4;
    AddVerdictSounds(answers);
    return answers;
}

} // namespace

Widget<ProblemDisplay> AddProblemPanel(Node parent) {
    const Node panel = AlongEdge(Shape(parent, "problem-panel"), Anchor::Top, 16, {1080, 272});
    auto& display = panel.Add<ProblemDisplay>();
    display.problemText = panel.Child("Problem").Stretch({44, 34, 44, 40}).Add<UI::MathLabel>("", 150.0f);
    display.problemText->SetColor(Palette::White);

    auto& typing = panel.Add<ProblemTypingAnimation>();
    typing.characterTypingDelay = 50ms;
    typing.maxTypingDelay = 300ms;
    return display;
}

Widget<AnswerOption> AddAnswerOption(Node parent, std::string name) {
    const Node node = parent.Child(std::move(name));
    const Raised look = MakeAnswerControl(node, Tone::Cream, "tap");

    auto& option = node.Add<AnswerOption>();
    option.button = node.Object().Get<UI::Button>();
    option.optionText = look.face.Child("Option").Stretch({20, 20, 20, 16}).Add<UI::MathLabel>("", 112.0f);
    option.optionText->SetColor(Palette::Ink);
    // The same graphic is the target of the dimming in `MakeAnswerControl`, so the verdict colours
    // and the tint of a locked button meet on it.
    option.backgroundImage = look.body;
    option.correctColor = Color::Hex(0x96FF82);
    option.wrongColor = Color::Hex(0xFF9BAA);
    option.blockDelay = 500ms;
    option.audioSource = AddSoundSource(node, Channel::Sfx);
    option.correctSound = AudioClip::Load("right");
    option.wrongSound = AudioClip::Load("wrong");
    return option;
}

LevelTaskPanel& AddTaskPanel(Node parent) {
    const Node node = parent.Child("Task");
    Storyboard appear(node);
    const Widget problem = AddProblemPanel(node);
    Storyboard(problem).Slide(problem, {0, 280}, {0, 0}, {0ms, 220ms}).AutoPlay();
    PlayOnEnable(node, "go");

    auto& panel = node.Add<LevelTaskPanel>();
    panel.problemDisplay = problem;
    panel.choiceAnswerController = AddChoices(node, appear);
    panel.manualInputAnswerController = AddKeypad(node, appear);
    // Taken after both answer areas have added their motion to `appear`. Another area would have
    // to add its own before this line.
    panel.answersAppearTimeline = appear.Player();
    return panel;
}

} // namespace Content

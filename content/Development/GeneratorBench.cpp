/*
 * Builds a bench on which a tester picks a section and a level, has a row of problem cards dealt
 * and reads the time, the count of answers and the results. The ProblemTest component on the page
 * is the shared centre: each helper makes some of the widgets and stores them in its fields, and
 * each card refers back to it. The choice row has to be built before the cards, because their
 * hints listen to its deal button.
 */
#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Development/ToolScreen.h"
#include "content/Kit/Inputs.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "content/Level/TaskPanel.h"
#include "game/App/DevSettings/Bench/ProblemTest.h"

#include <fmt/core.h>

namespace Content {

using namespace Kit;
using namespace Ondrel::KeltorMath::Problems;

namespace {

constexpr int NumberOfCards = 5;
// Used for the card and for the view it scrolls in; the two must stay equal for the arrows to stop
// on whole cards.
constexpr float CardWidth = 1080;

// Sets regenerateButton, which AddDealingHint reads, so this must run before AddCardRow.
void AddLevelChoice(Node page, ProblemTest& bench) {
    const Node row = page.Child("Choice").Row().Fit();
    bench.sections = AllSectionAssets();
    bench.sectionSelector = Dropdown(row, "Sections", "book");
    bench.levelSelector = Dropdown(row, "Levels", "map").Width(280);
    bench.regenerateButton = Button(row, {"restart", "dev.bench.deal"}).Width(320);
}

/// Stands in the empty problem's place until the first deal.
void AddDealingHint(Node panel, const ProblemTest& bench) {
    const Widget hint = Text(panel, "dev.bench.hint", Type::Body, Palette::Cream);
    // The hint keeps its own subscription. Later deals hide it again, which changes nothing.
    hint->Keep(bench.regenerateButton->OnClick([hint] { hint.Hidden(); }));
}

// Builds one card and ties it to the bench. The number counts from 1 and is only shown, as in "1 /
// 5" for the first card; the item itself is not told it.
void AddCard(Node row, ProblemTest& bench, int number) {
    const Node card = row.Child("Card").Width(CardWidth).Column({.spacing = 12, .padding = {36, 20, 36, 40}});
    auto& item = card.Add<ProblemItem>();
    item.problemTest = bench;
    item.background = AddShape(card, "panel");
    item.defaultColor = Palette::White;
    item.correctColor = Color::Hex(0xA8E06E);
    item.wrongColor = Color::Hex(0xFF95A6);

    Label(card, "Number", Type::Small).Height(48)->SetText(fmt::format("{} / {}", number, NumberOfCards));
    const Widget problem = AddProblemPanel(card).Stretch();
    AddDealingHint(problem, bench);
    item.problemDisplay = problem;

    const Node answers = card.Child("Answers").Row({.spacing = 12}).Height(200);
    // One button is made for each option a problem has, and the list keeps them in the order in
    // which they are created.
    for (std::size_t index = 0; index < OptionsCount; ++index)
        item.answerOptions.push_back(AddAnswerOption(answers, "Answer"));
}

/// The view is as wide as one card, so that each step of the arrows brings the next card to the middle.
void AddCardRow(Node table, ProblemTest& bench) {
    // The children of the row are created in the order in which they stand: left arrow, cards,
    // right arrow.
    table.Row({.spacing = 16});
    bench.scrollLeftButton = RoundButton(table, "chevron-left", Tone::Teal);
    const Scroller scroller(table.Child("Cards").Width(CardWidth), Scroller::Horizontal);
    bench.scrollRightButton = RoundButton(table, "chevron-right", Tone::Teal);
    bench.scrollRect = scroller.view;
    bench.scrollTime = 250ms;
    bench.problemItemsHolder = scroller.content.Row();
    for (int number = 1; number <= NumberOfCards; ++number)
        AddCard(scroller.content, bench, number);
}

// Makes an icon with a text beside it and returns the text for the bench to fill. The digits all
// have one width, so a running clock does not jitter. The share divides the row: in the status bar
// the clock has 0.7 against 1 for the count, about 41 percent of the width shared out.
Widget<UI::Label> AddReading(Node parent, const std::string& icon, std::string name, Color color, float share = 1) {
    const Node line = parent.Child("Reading").Flex(share).Row();
    Icon(line, icon, color, 52);
    return Label(line, std::move(name), Type::FromStart({.size = 44, .minSize = 30, .hasFixedDigits = true}), color);
}

void AddStatus(Node page, ProblemTest& bench) {
    const Widget bar = Shape(page, "rounded-medium").Size({720, 88}).Row({.padding = Insets::Symmetric(40, 0)});
    bar->SetColor(Palette::Night);
    bench.timeText = AddReading(bar, "clock", "Clock", Palette::Sun, 0.7f);
    bench.timeText->SetText("00:00");
    bench.answersCountText = AddReading(bar, "check", "Count", Palette::Cream);
}

/// It lies over the cards alone, so that the next trial can be chosen and dealt while it shows.
ProblemTestResults& AddResults(Node table) {
    // The table is a row, and without IgnoreLayout the window would take a place beside the
    // arrows. Its width is 1080 + 16 = 1096, a little more than the card it covers.
    const Node window = Shape(table, "dialog").IgnoreLayout().Stretch(Insets::Symmetric(0, -8)).Width(CardWidth + 16);
    window.Row({.spacing = Metrics::Gap, .padding = Insets::All(72)}).Hidden();
    Picture(window, "pictures/loading-lesson").Stretch();
    const Node lines = window.Child("Lines").Width(460).Column({.padding = Insets::Symmetric(0, 24)});
    // Both tracks start together. The window is fully opaque after 140 ms and goes on growing from
    // 0.8 to full size until 220 ms.
    Vastrum::Timeline::Storyboard(window)
        .Fade(window, 0, 1, {0ms, 140ms})
        .Pop(window, 0.8f, 1, {0ms, 220ms})
        .AutoPlay();

    auto& results = window.Add<ProblemTestResults>();
    results.answers = AddReading(lines, "star", "Answers", Palette::Ink);
    results.minTime = AddReading(lines, "chevron-down", "Shortest", Palette::Ink);
    results.maxTime = AddReading(lines, "chevron-up", "Longest", Palette::Ink);
    results.avgTime = AddReading(lines, "minus", "Average", Palette::Ink);
    results.totalTime = AddReading(lines, "clock", "Total", Palette::Ink);
    return results;
}

} // namespace

// AddCardRow turns the table into a row and fills it before AddResults lays its window over it.
// The status bar comes last and so stands at the bottom of the page.
void BuildGeneratorBench(SceneObject& root) {
    const Node page = AddToolPage(root, "dev.bench.title", Tone::Teal);
    auto& bench = page.Add<ProblemTest>();
    AddLevelChoice(page, bench);
    const Node table = page.Child("Table");
    AddCardRow(table, bench);
    bench.resultsWindow = AddResults(table);
    AddStatus(page, bench);
}

} // namespace Content

#include "content/Development/ToolScreen.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "engine/Base/Log.h"
#include "engine/Localization/LocalizedString.h"
#include "game/App/DevSettings/HangTest/ArithmeticProblemGenerationHangTest.h"

#include <algorithm>

namespace Content {

using namespace Kit;

namespace {

/// Shows the last lines of the log, so that the screen of a game that hangs tells how far it came.
class LogTail final : public Component {
public:
    static constexpr int Length = 10;

    /// From the top down.
    std::vector<Ref<UI::Label>> lines;

private:
    void OnStart() override {
        Keep(Log::Written().Subscribe([this](const LogEntry& entry) { Append(entry.message); }));
    }

    /// The top line moves to the bottom, so that only one text has to be set anew.
    void Append(const std::string& message) {
        std::ranges::rotate(lines, lines.begin() + 1);
        lines.back()->SetText(message.substr(0, message.find('\n')));
        lines.back()->Owner().SetSiblingIndex(lines.size());
    }
};

void AddLogTail(Node page) {
    const Node panel = Shape(page, "problem-panel").Column({.padding = Insets::Symmetric(56, 48)});
    const TextStyle style = Type::FromStart({.size = 34, .minSize = 20, .isLiteral = true});
    auto& tail = panel.Add<LogTail>();
    for (int line = 0; line < LogTail::Length; ++line)
        tail.lines.push_back(Label(panel, "Line", style, Palette::Cream));
    tail.lines.front()->SetText(LocalizedString{"dev.hangTest.hint"}.Text());
}

} // namespace

void BuildHangTest(SceneObject& root) {
    const Node page = AddToolPage(root, "dev.hangTest.title", Tone::Tangerine);
    const Node intro = Shape(page, "panel").Height(220).Row({.spacing = 40, .padding = {48, 28, 40, 36}});
    Text(intro, "dev.hangTest.about", Type::FromStart(Type::Small));
    AddLogTail(page);

    auto& test = page.Add<Ondrel::KeltorMath::ArithmeticProblemGenerationHangTest>();
    test.button = Button(intro, {"play", "dev.hangTest.run"}).Width(320);
    test.generationsPerLevel = 100;
    test.sectionAssets = AllSectionAssets();
}

} // namespace Content

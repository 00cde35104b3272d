/*
 * Builds a window for reading the log inside the app, and registers it as a catalogue template.
 * `BuildLogViewer` puts a `Reporter` on the root and a closed window below it, which holds a
 * header with filters, a pair of panes for the entries and the details of one, and a tool bar.
 * `AddHeader`, `AddEntries` and `AddToolBar` create the widgets and store them in fields of the
 * `Reporter` and the `LogList`, which is how those two get hold of their controls.
 */
#include "content/LogViewer/LogViewer.h"

#include "core/LogsViewer/LogList.h"
#include "core/LogsViewer/Reporter.h"
#include "engine/Assets/Catalogue.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroups.h"

// The viewer uses plain widgets and no string tables, so that it still works when start-up has failed before those.
namespace Content {
namespace {

using namespace Engine;
using namespace Engine::UI;

constexpr int AlertsOrder = 31'000;
// Above the alerts, so that an open window covers them.
constexpr int WindowOrder = 32'000;

constexpr Color Ink = Color::Hex(0x33254A);
constexpr Color Night = Color::Hex(0x1E2145);
constexpr Color Slate = Color::Hex(0x2B2F5B);
constexpr Color Cream = Color::Hex(0xFFF6E0);

constexpr float Gap = 20;
constexpr float BarHeight = 128;
constexpr float RowHeight = 76;

// `icon` names a sprite in `ui/icons`. `tone` needs two sprites in `ui/shapes`, a plain button and
// its `-pressed` twin. `name` becomes the name of the filter's object.
struct SeverityLook {
    LogSeverity severity;
    const char* name;
    const char* icon;
    const char* tone;
    Color color;
};

// Both the header's filters and the marks of a row are made from this table, so a severity added
// here turns up in both.
constexpr std::array Severities{
    SeverityLook{LogSeverity::Info, "Information", "info", "sky", Color::Hex(0x9AD8FA)},
    SeverityLook{LogSeverity::Warning, "Warnings", "warning", "sun", Color::Hex(0xFFC93C)},
    SeverityLook{LogSeverity::Error, "Errors", "bug", "tangerine", Color::Hex(0xFF95A6)},
};

Image& AddIcon(SceneObject& parent, std::string_view name, float size, Color color) {
    auto& icon = parent.AddChild("Icon").Add<Image>(Sprite::Load(fmt::format("ui/icons#{}", name)));
    icon.SetColor(color);
    icon.Rectangle().SetSize(Vector2(size));
    return icon;
}

Label& AddText(SceneObject& parent, std::string text, float size, Color color) {
    // Literal, so that log text and captions are shown as they stand and not taken for keys of a
    // string table.
    const TextStyle style{.size = size, .alignment = {HorizontalAlignment::Left}, .isLiteral = true};
    auto& label = parent.AddChild("Text").Add<Label>(std::move(text), style);
    label.SetColor(color);
    return label;
}

Sprite ButtonFace(std::string_view tone, bool isPressed = false) {
    return Sprite::Load(fmt::format("ui/shapes#button-{}{}", tone, isPressed ? "-pressed" : ""));
}

/// A raised control with an icon, as wide as what it shows. A toggle loses its tone while it is off.
template <class Control>
Control& AddTool(SceneObject& bar, std::string name, std::string_view icon, std::string tone) {
    constexpr Insets Raised{32, 0, 32, 18};
    constexpr float Sinking = 10;
    SceneObject& tool = bar.AddChild(std::move(name));
    auto& face = tool.Add<Image>(ButtonFace(tone), Insets{44, 56, 44, 60});
    face.Rectangle().SetFit(Fit::Width);
    tool.Add<RowLayout>();
    auto& top = tool.AddChild("Top").Add<RowLayout>(LineSettings{.spacing = 12, .padding = Raised}).Rectangle();
    AddIcon(top.SetFit(Fit::Width).Owner(), icon, 64, Ink);

    auto& control = tool.Add<Control>();
    // Ignores its argument and reads the state afresh, because it serves two subscriptions with
    // values of different types. An unlit toggle that is held down, for example, shows
    // `button-stone-pressed`. The lambda outlives this call, so it copies `tone`, while the
    // references are to parts of the tool that keeps it.
    const auto refresh = [&face, &top, &control, tone](auto) {
        // The cast goes through the base class so that the same code compiles for a `Button`,
        // where it yields null and the tone stays.
        const auto* toggle = dynamic_cast<Toggle*>(static_cast<Selectable*>(&control));
        const bool isPressed = control.State().Value() == SelectionState::Pressed;
        face.overrideSprite = ButtonFace(toggle && !toggle->IsOn() ? "stone" : tone, isPressed);
        // The icon and the caption sink together with the pressed face.
        top.SetShift({0, isPressed ? -Sinking : 0});
    };
    tool.Keep(control.State().Subscribe(refresh));
    // A toggle can also be switched from code, as `AddHeader` does, without being pressed, so its
    // value has to be watched as well.
    if constexpr (std::is_same_v<Control, Toggle>)
        tool.Keep(control.Value().Subscribe(refresh));
    return control;
}

// The tool has to come from `AddTool`, as the caption goes into the child "Top" made there, after
// the icon. The result of the search is used without a check.
Label& AddCaption(const Selectable& tool, std::string text) {
    Label& caption = AddText(*tool.Owner().FindChild("Top"), std::move(text), 32, Ink);
    caption.Rectangle().SetFit(Fit::Width);
    return caption;
}

SceneObject& AddBar(SceneObject& window, std::string name) {
    return window.AddChild(std::move(name)).Add<RowLayout>(LineSettings{Gap}).Rectangle().SetHeight(BarHeight).Owner();
}

ScrollView& AddPane(SceneObject& parent, std::string name, float flex) {
    SceneObject& pane = parent.AddChild(std::move(name));
    pane.Add<Image>(Sprite::Load("ui/shapes#rounded-medium"), Insets::All(28)).SetColor(Slate);
    SceneObject& viewport = pane.AddChild("Viewport");
    // The mask is inset from the pane, so that scrolled content is cut off before it reaches the
    // rounded border.
    viewport.Add<RectMask>().Rectangle().Stretch(Insets::All(Gap));

    auto& view = pane.Add<ScrollView>();
    view.Rectangle().SetFlex(flex);
    view.content = RectTransform::Of(viewport.AddChild("Content"));
    // Spans the top of the viewport and hangs from it, so that content grows downwards and begins
    // at its first line.
    view.content->SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);
    return view;
}

void BuildRow(SceneObject& root) {
    auto& row = root.Add<LogRow>();
    auto& rule = root.AddChild("Rule").Add<Image>();
    rule.SetColor(Night);
    rule.Rectangle().Stretch({.top = -2}, Anchor::BottomLeft, Anchor::BottomRight);
    // The marks lie on top of each other at the left end, each stored with its severity so that
    // the row can tell them apart.
    for (const SeverityLook& look : Severities) {
        RectTransform& mark = AddIcon(root, look.icon, 48, look.color).Rectangle();
        row.marks.emplace_back(look.severity,
                               mark.SetAnchors(Anchor::Left, Anchor::Left).SetPivot(Anchor::Left).Owner());
    }
    row.label = AddText(root, "", 30, Cream);
    // A long entry is cut with an ellipsis, which says that a tap shows the rest.
    row.label->SetEllipsizing(true);
    // Leaves room for the mark, which is 48 wide, and a gap of 16.
    row.label->Rectangle().Stretch({.left = 64});
    row.button = root.Add<Button>();
    // The row has no image of its own, so the label serves as the button's graphic.
    row.button->targetGraphic = row.label;
}

void AddHeader(SceneObject& window, Reporter& reporter, LogList& list) {
    SceneObject& bar = AddBar(window, "Header");
    AddText(bar, "Log", 72, Cream);
    for (const SeverityLook& look : Severities) {
        auto& filter = AddTool<Toggle>(bar, look.name, look.icon, look.tone);
        // Every severity is let through at first.
        filter.SetIsOn(true);
        // The caption goes to the list along with the toggle, so that the "0" can be replaced by a
        // count.
        list.filters.push_back({look.severity, filter, AddCaption(filter, "0")});
    }
    reporter.closeButton = AddTool<Button>(bar, "Close", "close", "cream");
}

void AddEntries(SceneObject& window, LogList& list) {
    SceneObject& panes = window.AddChild("Panes");
    panes.Add<RowLayout>(LineSettings{Gap});
    // The entries and the details share the spare width three to two.
    list.view = AddPane(panes, "Entries", 3);
    list.rowTemplate = Template("Entry", BuildRow);
    // One fixed height for all rows is why `BuildRow` shortens a long entry, while the details
    // wrap.
    list.rowHeight = RowHeight;

    // The page grows with its text, which gives the pane something to scroll.
    RectTransform& page = AddPane(panes, "Details", 2).content->SetFit(Fit::Height);
    const TextStyle style{.size = 30, .alignment = {HorizontalAlignment::Left}, .wraps = true, .isLiteral = true};
    list.details = page.Owner().Add<Label>("Tap an entry to read all of it.", style);
    list.details->SetColor(Cream);
}

void AddToolBar(SceneObject& window, Reporter& reporter) {
    SceneObject& bar = AddBar(window, "Tools");
    reporter.saveButton = AddTool<Button>(bar, "Save", "save", "cream");
    reporter.shareButton = AddTool<Button>(bar, "Share", "share", "cream");
    reporter.errorAlertsButton = AddTool<Toggle>(bar, "ErrorAlerts", "bell", "leaf");
    AddCaption(*reporter.saveButton, "Save logs to device");
    AddCaption(*reporter.shareButton, "Save and share logs");
    AddCaption(*reporter.errorAlertsButton, "Show error alerts");
}

void BuildLogViewer(SceneObject& root, const std::string& homeSceneName) {
    root.Add<Canvas>(AlertsOrder);
    auto& reporter = root.Add<Reporter>();
    reporter.homeScreenSceneName = homeSceneName;
    root.Add<ReporterErrorNotifier>();

    SceneObject& window = *(reporter.window = root.AddChild("Window"));
    // Only the window starts inactive. The `Reporter` and the notifier sit on the root, outside
    // it.
    window.SetActive(false);
    window.Add<Canvas>(WindowOrder);
    window.Add<Image>().SetColor(Night);
    window.Add<ColumnLayout>(LineSettings{.spacing = Gap, .padding = Insets::Symmetric(40, Gap)});
    auto& list = window.Add<LogList>();
    list.book = reporter.Book();
    // The column stacks the three bands from top to bottom in the order of these calls.
    AddHeader(window, reporter, list);
    AddEntries(window, list);
    AddToolBar(window, reporter);
}

} // namespace

void AddLogViewer(const std::string& homeSceneName) {
    // The name is captured by value, because the builder runs later, when the template is built,
    // and the caller's string may be gone by then.
    Catalogue::AddTemplate(LogViewerKey, [homeSceneName](SceneObject& root) { BuildLogViewer(root, homeSceneName); });
}

} // namespace Content

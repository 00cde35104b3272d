/*
 * Queues errors and draws them as a column of boxes. `Notify` and the cleaner only change the
 * queue and clear `shownFor`; `OnLateUpdate` then rebuilds the boxes once, however many errors the
 * frame brought. An empty queue also means that no cleaner is running, which is how `Notify` knows
 * when to start one.
 */
#include "core/LogsViewer/ReporterErrorNotifier.h"

#include "core/LogsViewer/LogBook.h"
#include "engine/Async/Waits.h"
#include "engine/Device/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutGroups.h"

using namespace Engine;

namespace {

constexpr Seconds AlertInterval = 1000ms;
constexpr float AlertShareOfWidth = 0.3f;
constexpr float GapBetweenAlerts = 3;
constexpr std::size_t LongestAlert = 300;

// Converts to canvas units: at a scale factor of 2, 18 pixels are 9 units.
float FromPixels(float pixels) {
    return pixels / UI::Canvas::ScaleFactor();
}

} // namespace

void ReporterErrorNotifier::Notify(const KeptLogEntry& entry) {
    if (SeverityOf(entry.type) != LogSeverity::Error)
        return;
    // Copied, since the alert outlives the book's next `Add`, after which the texts of `entry` are
    // no longer valid.
    logs.push_back(entry.Copy());
    if (logs.size() > MostAlerts)
        logs.pop_front();
    shownFor.reset();
    // The size is 1 only if the queue was empty before. Starting a cleaner for later errors too
    // would make several remove alerts side by side.
    if (logs.size() == 1)
        StartCleaner().Forget();
}

Task<> ReporterErrorNotifier::StartCleaner() {
    const CancellationToken token = DestroyToken();
    while (!token.IsCancelled() && !logs.empty()) {
        // Waits before it removes, so that a lone alert stays for a full interval. Five errors
        // logged together are gone after about five seconds.
        co_await Delay(AlertInterval, token);
        if (!logs.empty())
            logs.pop_front();
        shownFor.reset();
    }
}

void ReporterErrorNotifier::OnStart() {
    SceneObject& alerts = Owner().AddChild("Alerts");
    alerts.Add<UI::RectMask>();
    area = alerts.Add<UI::ScrollView>();
    area->content = alerts.AddChild("Column").Add<UI::ColumnLayout>(UI::LineSettings{GapBetweenAlerts}).Rectangle();
    area->content->SetAnchors(UI::Anchor::TopLeft, UI::Anchor::TopRight).SetPivot(UI::Anchor::Top);
    area->content->SetFit(UI::Fit::Height);
}

void ReporterErrorNotifier::OnLateUpdate() {
    // An empty `shownFor` differs from any size, so a reset and a resized screen both lead here.
    // The new size is stored before the boxes are built, so a reset during the building still
    // counts in the next frame.
    if (const Vector2 screen = Screen::Current().Size(); std::exchange(shownFor, screen) != screen)
        ShowAlerts();
}

void ReporterErrorNotifier::OnDisable() {
    // The component may be disabled before `OnStart` has made the area.
    if (area)
        area->Owner().SetActive(false);
    shownFor.reset();
}

void ReporterErrorNotifier::ShowAlerts() {
    for (const auto& box : area->content->Owner().Children()) {
        box->SetActive(false);
        Destroy(*box);
    }
    for (const LogEntry& entry : logs)
        AddAlert(entry);

    // The width is rounded down to whole pixels before it is converted: a screen 1085 pixels wide
    // gives 325 pixels, or 162.5 units at a scale factor of 2.
    const Vector2 size(FromPixels(std::floor(Screen::Current().Size().x * AlertShareOfWidth)), UI::Canvas::Size().y);
    area->Rectangle().Place(UI::Anchor::TopLeft, {0, 0}, size);
    area->Owner().SetActive(!logs.empty());

    // Unless there is something to scroll to, the game behind the alerts stays playable.
    area->SetEnabled(area->content->Size().y > size.y);
    // A column that was scrolled when it was longer returns to the top, since the player can no
    // longer scroll it back.
    if (!area->IsEnabled())
        area->content->SetShift({0, 0});
}

void ReporterErrorNotifier::AddAlert(const LogEntry& entry) const {
    SceneObject& box = area->content->Owner().AddChild("Alert");
    auto& background = box.Add<UI::Image>();
    background.SetColor(alertStyle.background);
    background.blocksPointer = false;
    background.Rectangle().SetFit(UI::Fit::Height);
    box.Add<UI::RectMask>();
    box.Add<UI::ColumnLayout>(UI::LineSettings{.padding = UI::Insets::All(FromPixels(alertStyle.margin))});

    const TextStyle style{.size = FromPixels(alertStyle.fontSize),
                          .alignment = {HorizontalAlignment::Left},
                          .wraps = true,
                          .isLiteral = true};
    auto& label =
        box.AddChild("Text").Add<UI::Label>(Abridge(Headline(entry.type, entry.message), LongestAlert), style);
    label.SetColor(alertStyle.text);
    label.Rectangle().SetFit(UI::Fit::Height);
}

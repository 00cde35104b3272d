#pragma once

#include "core/LogsViewer/LogBook.h"
#include "engine/UI/Controls/ScrollView.h"

#include <deque>

/// Shows recent errors as red boxes along the left edge of the screen, which go at the rate of one a second.
///
/// It stands on a canvas. While it is disabled it shows nothing, but keeps count all the same.
class ReporterErrorNotifier : public Engine::Component {
public:
    /// Beyond this many the oldest alert goes at once: an error in every frame would otherwise queue up for hours.
    static constexpr std::size_t MostAlerts = 50;

    /// Ignores all but errors, assertions and exceptions.
    void Notify(const KeptLogEntry& entry);

    /// Removes the oldest alert every second until none is left. `Notify` starts it with the first.
    Engine::Task<> StartCleaner();

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// Lengths are in screen pixels.
    struct AlertStyle {
        float margin = 4;
        float fontSize = 18;
        Engine::Color background{1, 0, 0, 1};
        Engine::Color text;
    };

    void ShowAlerts();
    void AddAlert(const Engine::LogEntry& entry) const;

    std::deque<Engine::LogEntry> logs;
    AlertStyle alertStyle;
    Engine::Ref<Engine::UI::ScrollView> area;

    /// The screen for which the boxes were made, or nothing if they are out of date. They are made only late in the
    /// frame, since an error may be logged while the interface is being drawn.
    std::optional<Engine::Vector2> shownFor;
};

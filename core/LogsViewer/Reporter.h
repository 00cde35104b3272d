#pragma once

#include "core/LogsViewer/CircleGesture.h"
#include "core/LogsViewer/LogBook.h"
#include "core/LogsViewer/ReporterErrorNotifier.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Toggle.h"

/// The log viewer inside the game. It records the log from its creation on, survives scene loads, and opens its window
/// on a `CircleGesture`. Its object also carries a `ReporterErrorNotifier`.
class Reporter : public Engine::Component {
public:
    static constexpr std::string_view IsErrorNotifioncationsEnabledSettingSkey =
        "Reporter.IsErrorNotifioncationsEnabled";
    static constexpr std::string_view ShowErrorAlertsSettingKey = "Reporter.ShowErrorAlerts";

    std::string homeScreenSceneName;

    /// Active exactly while the viewer is open.
    Engine::Ref<Engine::SceneObject> window;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> saveButton;
    Engine::Ref<Engine::UI::Button> shareButton;
    Engine::Ref<Engine::UI::Toggle> errorAlertsButton;
    bool showSaveButton = true;
    bool showShareButton = true;

    /// Whether this build may show error alerts at all. It is stored, and read when the viewer starts.
    static bool IsErrorNotifioncationsEnabled();
    static void SetIsErrorNotifioncationsEnabled(bool value);

    /// Whether the tester wants them. It is stored.
    static bool IsShowErrorAlerts();
    static void SetIsShowErrorAlerts(bool value);

    /// Whether the gesture works only in the scene named `homeScreenSceneName`.
    bool ShowOnlyForHomeScreen() const { return showOnlyForHomeScreen; }
    void SetShowOnlyForHomeScreen(bool value) { showOnlyForHomeScreen = value; }

    std::shared_ptr<const LogBook> Book() const { return book; }

    /// Writes "logs.txt" in the data folder, in place of the last one. Raises an error if it cannot.
    void SaveLogsToDevice() const;
    void SaveAndShareLogs() const;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void Record(const Engine::LogEntry& entry);
    void OnInput(const Engine::InputEvent& input);
    void ConnectToolBar();
    void UpdateNotifier() const;

    std::shared_ptr<LogBook> book = std::make_shared<LogBook>();
    Engine::Ref<ReporterErrorNotifier> reporterErrorNotifier;
    CircleGesture gesture;
    bool showOnlyForHomeScreen = false;
};

/*
 * Passes written log entries to the book and on to the alert notifier, and opens the viewer's
 * window on the gesture. Recording begins in `OnCreated`; the tool bar and the input are connected
 * later, in `OnStart`. Saving writes the whole book to one file, and sharing saves first and then
 * hands over that same path.
 */
#include "core/LogsViewer/Reporter.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Device/Device.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scenes.h"

#include <fstream>

using namespace Engine;
namespace Stored = Ondrel::Player::StoredSettingsUtility;

namespace {

std::filesystem::path SavedLogFile() {
    const std::filesystem::path& folder = Device::Current().dataFolder;
    return folder.empty() ? throw InvalidOperationError("There is no data folder to save the log in.")
                          : folder / "logs.txt";
}

} // namespace

bool Reporter::IsErrorNotifioncationsEnabled() {
    return Stored::ReadFlag(IsErrorNotifioncationsEnabledSettingSkey, false);
}

void Reporter::SetIsErrorNotifioncationsEnabled(bool value) {
    Stored::WriteFlag(IsErrorNotifioncationsEnabledSettingSkey, value);
}

bool Reporter::IsShowErrorAlerts() {
    return Stored::ReadFlag(ShowErrorAlertsSettingKey, true);
}

void Reporter::SetIsShowErrorAlerts(bool value) {
    Stored::WriteFlag(ShowErrorAlertsSettingKey, value);
}

void Reporter::SaveLogsToDevice() const {
    const std::filesystem::path path = SavedLogFile();
    std::filesystem::create_directories(path.parent_path());
    // A missing file is no error here, so the first save passes too.
    std::filesystem::remove(path);
    std::ofstream file(path);
    for (std::size_t index = 0; index < book->Size(); ++index) {
        const KeptLogEntry entry = (*book)[index];
        file << Headline(entry.type, entry.message) << "\n[Stacktrace] " << entry.stackTrace << '\n';
    }
    // A stream keeps quiet about a failed opening or write. Flushing pushes out what is still
    // buffered, so this one check covers all of them.
    if (!file.flush())
        throw Error(fmt::format("The log could not be written to {}.", path.string()));
    // Logged only after the loop, since a line added to the book in between would end the life of
    // the texts in `entry`.
    Log::Info("Log saved to {}", path.string());
}

void Reporter::SaveAndShareLogs() const {
    SaveLogsToDevice();
    Device::Current().Share(SavedLogFile());
}

void Reporter::OnCreated() {
    // Start-up may fail in the very frame that creates the viewer, and those errors deserve their alerts too.
    reporterErrorNotifier = Owner().Get<ReporterErrorNotifier>();
    // Subscribed after the notifier is found, because `Record` uses it for each entry.
    Keep(Log::Written().Subscribe([this](const LogEntry& entry) { Record(entry); }));
}

void Reporter::OnStart() {
    Scenes::DontDestroyOnLoad(Owner());
    UpdateNotifier();
    ConnectToolBar();
    Keep(Input::Current().Received().Subscribe([this](const InputEvent& input) { OnInput(input); }));
}

void Reporter::Record(const LogEntry& entry) {
    // The notifier gets the entry as the book kept it, with long texts already cut.
    reporterErrorNotifier->Notify(book->Add(entry));
}

void Reporter::OnInput(const InputEvent& input) {
    const auto* pointer = std::get_if<PointerInput>(&input);
    // The gesture is asked before the scene, so that it follows the pointer in other scenes as
    // well and never misses part of a stroke.
    if (pointer && gesture.Follow(*pointer) && (!showOnlyForHomeScreen || Scenes::Active().name == homeScreenSceneName))
        window->SetActive(true);
}

void Reporter::ConnectToolBar() {
    saveButton->Owner().SetActive(showSaveButton);
    shareButton->Owner().SetActive(showShareButton);
    errorAlertsButton->SetIsOn(IsShowErrorAlerts());

    Keep(closeButton->OnClick([this] { window->SetActive(false); }));
    Keep(saveButton->OnClick([this] { SaveLogsToDevice(); }));
    Keep(shareButton->OnClick([this] { SaveAndShareLogs(); }));
    // The first value is skipped, so that only later changes are stored. The setting is written
    // before `UpdateNotifier`, which reads it back from the store.
    Keep(errorAlertsButton->Value().AsObservable().Skip(1).Subscribe([this](bool isOn) {
        SetIsShowErrorAlerts(isOn);
        UpdateNotifier();
    }));
}

void Reporter::UpdateNotifier() const {
    // With nothing stored, the first flag is false and the second true, so alerts are off until
    // the first is set.
    reporterErrorNotifier->SetEnabled(IsErrorNotifioncationsEnabled() && IsShowErrorAlerts());
}

#pragma once

#include "core/RemoteConfig/RemoteConfigProjectSettings.h"
#include "engine/UI/Controls/Dropdown.h"

/// Lets a developer or a tester choose where this run's remote settings come from. Its object is also a modal dialog.
class StartupDevelopmentDialog final : public Engine::Component {
public:
    using Environment = Ondrel::Core::RemoteConfig::RemoteConfigEnvironment;
    using Settings = Ondrel::Core::RemoteConfig::RemoteConfigProjectSettings;

    static constexpr const char* Key = "StartupDevelopmentDialog";

    Engine::Ref<Engine::UI::Dropdown> dropdown;

    /// The environment that is shown when the dialog ends, however it ends. Builds that offer no choice get their own.
    static Engine::Task<Environment> Run(std::shared_ptr<const Settings> settings);

    /// Lists the environments, with the build's own in bold and selected.
    void SetupFor(std::shared_ptr<const Settings> projectSettings);

    const Environment& SelectedEnvironment() const { return settings->environments.at(dropdown->Value()); }

private:
    std::shared_ptr<const Settings> settings;
};

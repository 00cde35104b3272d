/*
 * Decides which environment a run takes its remote settings from. `Run` looks at the release type
 * first: a build without the choice gets its configured environment and no dialog is created.
 * Otherwise it fills the dropdown, waits for the modal dialog on the same object and reads the
 * selection.
 */
#include "game/Scenes/StartUp/Dialogs/StartupDevelopmentDialog.h"

#include "core/Hosting/GameHost.h"
#include "game/App/UI/Dialogs/ModalDialog.h"

#include <algorithm>

using namespace Engine;

namespace {

Ondrel::Core::ReleaseType BuildReleaseType() {
    return Ondrel::Core::GameHost::Instance().GetBuildInfo().releaseType;
}

} // namespace

auto StartupDevelopmentDialog::Run(std::shared_ptr<const Settings> settings) -> Task<Environment> {
    if (!Ondrel::Core::ReleaseTypeExtensions::SupportDevelopmentStatupOptionSelection(BuildReleaseType()))
        co_return settings->GetEnvironmentFor(BuildReleaseType());

    const Ref<SceneObject> object = co_await Catalogue::Instantiate(Key);
    const Ref choice = object->Get<StartupDevelopmentDialog>();
    // Comes before the dialog runs, because `SelectedEnvironment` needs both the settings and the
    // options set here.
    choice->SetupFor(settings);
    co_await object->Get<Vastrum::App::UI::OkCancelModalDialog>().Run(true);
    co_return choice->SelectedEnvironment();
}

void StartupDevelopmentDialog::SetupFor(std::shared_ptr<const Settings> projectSettings) {
    settings = std::move(projectSettings);
    const std::vector<Environment>& environments = settings->environments;
    const Environment& own = settings->GetEnvironmentFor(BuildReleaseType());

    std::vector<UI::OptionData> options;
    for (const Environment& environment : environments) {
        const std::string& name = environment.environmentName;
        options.push_back({environment == own ? "<b>" + name + "</b>" : name});
    }
    dropdown->SetOptions(std::move(options));
    // Options keep the order of the environments, so one index serves both: if the build's own is
    // the third, the value is 2.
    dropdown->SetValue(static_cast<int>(std::ranges::find(environments, own) - environments.begin()));
}

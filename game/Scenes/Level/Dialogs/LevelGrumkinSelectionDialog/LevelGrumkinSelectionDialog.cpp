/*
 * Lets the user pick a monster and one of its walk animations from two dropdowns, and stores the
 * pick for the active scene. ShowFor drives it all: it creates the dialog, fills it, waits for it
 * to close, saves, reads the choice and destroys the object. The animation list depends on the
 * chosen monster, so it is rebuilt whenever the type changes.
 */
#include "game/Scenes/Level/Dialogs/LevelGrumkinSelectionDialog/LevelGrumkinSelectionDialog.h"

#include "core/Prefences/PlayerPreferencesState.h"
#include "engine/Assets/Catalogue.h"
#include "game/App/State/StoredValue.h"
#include "game/App/UI/Dialogs/IModalDialog.h"
#include "game/App/UI/Helpers/OptionDataListExtensions.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"

namespace Ondrel::KeltorMath {

namespace PlayerPreferencesState = Core::Preferences::PlayerPreferencesState;
using OptionDataListExtensions::ToOptionDataList;
using Vastrum::Infrastructure::Scene::Grumkin;
using Vastrum::Infrastructure::Scene::GrumkinWalkAnimation;

// The member names become the JSON keys, and reading throws if one is missing, so a renamed member
// makes earlier saves unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelGrumkinSelectionDialog::State, SelectedGrumkinIndex, SelectedAnimationIndex)

auto LevelGrumkinSelectionDialog::ShowFor(std::vector<Template> grumkinTemplates) -> Task<SelectedGrumkinInfo> {
    const Ref<SceneObject> object = co_await Catalogue::Instantiate(Key);
    const Ref selection = object->Get<LevelGrumkinSelectionDialog>();
    selection->SetupFor(std::move(grumkinTemplates));
    co_await object->Get<Vastrum::App::UI::IModalDialog>().Run(true);

    // The dialog's answer is ignored, but its dropdowns are still needed here, so the object may
    // be destroyed only after both reads.
    selection->SaveState();
    const SelectedGrumkinInfo info = selection->GetSelectedGrumkinInfo();
    Destroy(*object);
    co_return info;
}

std::string LevelGrumkinSelectionDialog::StateSettingKey() {
    // Loading and saving each ask for the active scene, so they meet at one key only while that
    // scene stays active.
    return "Development_" + Engine::Scenes::Active().name + "_SelectedGrumkinInfo";
}

// Needs at least one template, because SelectedTemplate throws on an empty list.
void LevelGrumkinSelectionDialog::SetupFor(std::vector<Template> templates) {
    grumkinTemplates = std::move(templates);
    typeDropdown->SetOptions(ToOptionDataList(grumkinTemplates | std::views::transform(&Template::Name)));
    // Fills the animations for the initial type by hand, since the subscription below reacts only
    // to later changes.
    SwitchDropdownOptions();
    Keep(typeDropdown->ValueChanged().Subscribe([this](int) { SwitchDropdownOptions(); }));

    // A dropdown brings an index that is out of range within its options.
    const State state = ReadOrDefault(State{}, [] { return PlayerPreferencesState::Load<State>(StateSettingKey()); });
    // The type goes first, because a change of type puts the animation back to 0. With {2, 1}
    // saved, the reverse order could end at {2, 0}.
    typeDropdown->SetValue(state.SelectedGrumkinIndex);
    animationDropdown->SetValue(state.SelectedAnimationIndex);
}

void LevelGrumkinSelectionDialog::SwitchDropdownOptions() const {
    const auto titles = SelectedGrumkin().walkAnimations | std::views::transform(&GrumkinWalkAnimation::animationTitle);
    animationDropdown->SetOptions(ToOptionDataList(titles));
    animationDropdown->SetValue(0);
}

void LevelGrumkinSelectionDialog::SaveState() const {
    PlayerPreferencesState::Save(StateSettingKey(), State{typeDropdown->Value(), animationDropdown->Value()});
}

auto LevelGrumkinSelectionDialog::GetSelectedGrumkinInfo() const -> SelectedGrumkinInfo {
    // The pointer leads into the template's prototype, not into the dialog, so it outlives the
    // dialog. A monster without animations makes at() throw.
    return {SelectedTemplate(), &SelectedGrumkin().walkAnimations.at(animationDropdown->Value())};
}

const Grumkin& LevelGrumkinSelectionDialog::SelectedGrumkin() const {
    return SelectedTemplate().Prototype().Get<Problems::ShooterEnemyController>().Grumkin();
}

} // namespace Ondrel::KeltorMath

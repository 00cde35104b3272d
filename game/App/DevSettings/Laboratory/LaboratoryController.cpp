/*
 * Runs a test scene in which a chosen monster walks from the spawn point to the end point and then
 * dies. The type dropdown is at the root of the choices: its index picks a template, whose
 * prototype supplies the walks and skins for the other lists, and the chosen walk supplies its
 * variations. Selections aren't kept in fields but are read back from the dropdowns when a list is
 * refilled or a monster is spawned. Therefore each dropdown must be filled before anything that
 * depends on it.
 */
#include "game/App/DevSettings/Laboratory/LaboratoryController.h"

#include "engine/Async/Waits.h"
#include "game/App/UI/Helpers/OptionDataListExtensions.h"
#include "game/Levels/Math/Components/Shooter/LevelEnemySpawner.h"

using namespace Engine;
using namespace Ondrel::KeltorMath::Problems;
using Vastrum::Infrastructure::Scene::Grumkin;
using Vastrum::Infrastructure::Scene::GrumkinWalkAnimationVariation;

namespace {

/// Lists the name of every item, with the first one chosen.
void Refill(UI::Dropdown& dropdown, const auto& items, auto nameOf) {
    // The value goes back to 0 because the selection getters use it as an index through `at`. An
    // index of 4 left over from a longer list would throw `std::out_of_range` on a list of three.
    dropdown.SetOptions(OptionDataListExtensions::ToOptionDataList(items | std::views::transform(nameOf)));
    dropdown.SetValue(0);
}

} // namespace

Task<> LaboratoryController::OnActivate() {
    // Taken before a click can align the spawn point, so that `AlignSpawnPoint` has a position to
    // go back to.
    originalSpawnPosition = spawnPosition->Position();
    // A laboratory that is enabled again keeps the monster it had, but not its walk or skin.
    typeDropdown->SetOptions(
        OptionDataListExtensions::ToOptionDataList(grumkins | std::views::transform(&Template::Name)));
    // Runs after the type list is set, since the other lists are looked up through the chosen
    // type.
    SwitchDropdownOptions(true);
    Keep(typeDropdown->ValueChanged().Subscribe([this](int) { SwitchDropdownOptions(true); }));
    Keep(walkAnimationDropdown->ValueChanged().Subscribe([this](int) { SwitchDropdownOptions(false); }));
    // The spawn is detached, so another click can send a second monster while the first is still
    // walking.
    Subscriptions().Add(spawnButton->OnClick([this] { SpawnSelectedGrumkin(DestroyToken()).Forget(); }));
    return Task<>::Completed();
}

void LaboratoryController::SwitchDropdownOptions(bool isTypeChanged) const {
    if (isTypeChanged) {
        Refill(*walkAnimationDropdown, WalkAnimations(), &GrumkinWalkAnimation::animationTitle);
        Refill(*skinDropdown, Skins(), std::identity());
    }
    // Must follow the refill of the walks, because `SelectedWalkAnimation` reads the index that
    // the refill has just reset.
    Refill(*walkAnimationVariationDropdown, SelectedWalkAnimation().animationVariations,
           &GrumkinWalkAnimationVariation::animation);
}

Task<> LaboratoryController::SpawnSelectedGrumkin(CancellationToken cancellationToken) {
    levelPlayerCamera->SetupForCurrentDeviceScreenType();
    for (const Ref<LevelSpawnPlace>& place : spawnPlaces)
        place->SetupState();
    // Comes before the spawn, which reads the position of `spawnPosition` when it instantiates the
    // monster.
    AlignSpawnPoint();
    co_await SpawnGrumkin(cancellationToken);
}

Task<> LaboratoryController::SpawnGrumkin(CancellationToken cancellationToken) {
    const Ref monster = Instantiate(SelectedTemplate(), spawnPosition->Position()).Get<ShooterEnemyController>();
    monster->Grumkin().skeleton->GetSkeleton().SetSkin(SelectedSkin());
    monster->InitializeGrumkinSkeleton(SelectedWalkAnimation());
    // Raised before use and never lowered here: from 0, the first monster gets one
    // `OrderPerMonster` and the second gets two.
    orderInLayer += LevelEnemySpawner::OrderPerMonster;
    monster->ChangeOrderInLayer(orderInLayer);

    co_await NextFrame(cancellationToken);
    co_await monster->MoveTo(endPosition, WalkDuration);
    // The reference is tested again because the monster may have gone during the walk.
    if (monster)
        monster->Die();
}

void LaboratoryController::AlignSpawnPoint() const {
    using namespace Ondrel::MirrowfenGame;
    if (GameSettings::App::GetDeviceScreenType() == DeviceScreenType::Tablet)
        LevelEnemySpawner::AlignSpawnPoint(*spawnPosition);
    else
        spawnPosition->SetPosition(originalSpawnPosition);
}

const Grumkin& LaboratoryController::SelectedGrumkin() const {
    // Reads the template's prototype, so the lists can be filled before any monster has been
    // spawned.
    return SelectedTemplate().Prototype().Get<Grumkin>();
}

auto LaboratoryController::SelectedWalkAnimation() const -> const GrumkinWalkAnimation& {
    return WalkAnimations().at(walkAnimationDropdown->Value());
}

// Built anew on each call, in the order of the asset. The skin dropdown is filled from the same
// order, so its index also finds the name in `SelectedSkin`.
std::vector<std::string> LaboratoryController::Skins() const {
    std::vector<std::string> names;
    for (const auto& skin : SelectedGrumkin().SkeletonDataAsset()->skins)
        names.push_back(skin->name);
    return names;
}

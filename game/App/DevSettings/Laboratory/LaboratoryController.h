#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Dropdown.h"
#include "engine/UI/Controls/InputField.h"
#include "game/Levels/Math/Components/Shooter/Characters/ShooterEnemyController.h"
#include "game/Levels/Math/Components/Shooter/LevelPlayerCamera.h"
#include "game/Levels/Math/Components/Shooter/LevelSpawnPlace.h"

/// Sends any monster, in any walk and skin, across a level's field, at the end of which it dies.
class LaboratoryController final : public Ondrel::Core::ReactiveBaseComponent {
public:
    static constexpr Engine::Seconds WalkDuration{20};

    Engine::Ref<Engine::UI::Dropdown> typeDropdown;
    Engine::Ref<Engine::UI::Dropdown> walkAnimationDropdown;

    /// Lists the paces of the chosen walk. The monster picks the one that suits the distance, whichever is shown.
    Engine::Ref<Engine::UI::Dropdown> walkAnimationVariationDropdown;
    Engine::Ref<Engine::UI::Dropdown> skinDropdown;

    /// Nothing reads it, so it need not be set.
    Engine::Ref<Engine::UI::InputField> speedInput;
    Engine::Ref<Engine::UI::Button> spawnButton;
    Engine::Ref<Ondrel::KeltorMath::Problems::LevelPlayerCamera> levelPlayerCamera;
    std::vector<Engine::Ref<Ondrel::KeltorMath::Problems::LevelSpawnPlace>> spawnPlaces;

    /// Each carries a `Grumkin` and a `ShooterEnemyController`.
    std::vector<Engine::Template> grumkins;
    Engine::Ref<Engine::Transform> spawnPosition;
    Engine::Ref<Engine::Transform> endPosition;

    /// Grows with every monster and is added to its sorting order, so that later ones are drawn in front.
    int orderInLayer = 0;

private:
    using GrumkinWalkAnimation = Vastrum::Infrastructure::Scene::GrumkinWalkAnimation;

    Engine::Task<> OnActivate() override;

    /// Refills the dropdowns that depend on the monster, or only the one that depends on its walk.
    void SwitchDropdownOptions(bool isTypeChanged) const;

    Engine::Task<> SpawnSelectedGrumkin(Engine::CancellationToken cancellationToken);
    Engine::Task<> SpawnGrumkin(Engine::CancellationToken cancellationToken);
    void AlignSpawnPoint() const;

    const Engine::Template& SelectedTemplate() const { return grumkins.at(typeDropdown->Value()); }
    const Vastrum::Infrastructure::Scene::Grumkin& SelectedGrumkin() const;
    const std::vector<GrumkinWalkAnimation>& WalkAnimations() const { return SelectedGrumkin().walkAnimations; }
    const GrumkinWalkAnimation& SelectedWalkAnimation() const;
    std::vector<std::string> Skins() const;
    std::string SelectedSkin() const { return Skins().at(skinDropdown->Value()); }

    Engine::Vector3 originalSpawnPosition{0};
};

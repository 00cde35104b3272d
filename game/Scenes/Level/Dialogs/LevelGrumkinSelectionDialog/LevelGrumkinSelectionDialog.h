#pragma once

#include "engine/UI/Controls/Dropdown.h"
#include "game/Levels/Math/Components/Shooter/Characters/Grumkin.h"

namespace Ondrel::KeltorMath {

/// Lets a developer choose the next monster and its way of walking. Each scene remembers its own choice.
class LevelGrumkinSelectionDialog : public Component {
public:
    static constexpr const char* Key = "LevelGrumkinSelectionDialog";

    struct SelectedGrumkinInfo {
        Template GrumkinTemplate;

        /// One of the template's own, which lives as long as that does.
        const Vastrum::Infrastructure::Scene::GrumkinWalkAnimation* WalkAnimation = nullptr;

        bool operator==(const SelectedGrumkinInfo&) const = default;
    };

    struct State {
        int SelectedGrumkinIndex = 0;
        int SelectedAnimationIndex = 0;
    };

    Ref<Engine::UI::Dropdown> typeDropdown;
    Ref<Engine::UI::Dropdown> animationDropdown;

    /// Gives the choice that shows when the dialog is closed, by whichever button.
    static Task<SelectedGrumkinInfo> ShowFor(std::vector<Template> grumkinTemplates);

private:
    static std::string StateSettingKey();

    void SetupFor(std::vector<Template> templates);
    void SwitchDropdownOptions() const;
    void SaveState() const;
    SelectedGrumkinInfo GetSelectedGrumkinInfo() const;
    const Template& SelectedTemplate() const { return grumkinTemplates.at(typeDropdown->Value()); }
    const Vastrum::Infrastructure::Scene::Grumkin& SelectedGrumkin() const;

    std::vector<Template> grumkinTemplates;
};

} // namespace Ondrel::KeltorMath

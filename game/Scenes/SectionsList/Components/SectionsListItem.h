#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/App/State/GameSettings.h"
#include "game/App/UI/Prelude.h"
#include "game/Configuration/Sections/Section.h"
#include "game/Scenes/Navigation/NavigationButton.h"

namespace Ondrel::UI {

/// A section's tile: it shows the title and the progress, and opens the section's map.
class SectionsListItem final : public Navigation::NavigationButton {
public:
    static float ScaleFor(MirrowfenGame::DeviceScreenType screenType);

    std::shared_ptr<const KeltorMath::SectionAsset> sectionAsset;
    Color defaultStateTitleColor;

    /// Its object also carries a `LocalizedText`.
    Ref<Label> titleLabel;
    Ref<Label> scoreLabel;

    /// These two take the score's place once every level is completed.
    Ref<Image> endProgressImage;
    Ref<Image> medalImage;

    void Setup(MirrowfenGame::DeviceScreenType screenType);

    /// Raises a `KeyNotFoundError` if the game has no section with the asset's id.
    KeltorMath::Section& Section();

private:
    Task<> NavigateTo() override;
    void ShowProgress();

    KeltorMath::Section* section = nullptr;
};

} // namespace Ondrel::UI

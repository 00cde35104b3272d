/*
 * Adapts the grid to the device on start: a tablet gets a horizontal gap of 74, other screens 156,
 * and the vertical gap stays as it was. The tiles found get the same screen type.
 */
#include "game/Scenes/SectionsList/Components/SectionsList.h"

#include "game/Scenes/SectionsList/Components/SectionsListItem.h"

namespace Ondrel::UI {

using MirrowfenGame::DeviceScreenType;

float SectionsList::HorizontalSpacingFor(DeviceScreenType screenType) {
    return screenType == DeviceScreenType::Tablet ? 74 : 156;
}

void SectionsList::OnStart() {
    const DeviceScreenType screenType = MirrowfenGame::GameSettings::App::GetDeviceScreenType();
    layout->SetSpacing({HorizontalSpacingFor(screenType), layout->Spacing().y});
    for (SectionsListItem* item : Owner().FindAllInChildren<SectionsListItem>())
        item->Setup(screenType);
}

} // namespace Ondrel::UI

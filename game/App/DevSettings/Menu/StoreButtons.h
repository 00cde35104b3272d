#pragma once

#include "game/Scenes/Navigation/NavigationButton.h"

// These go nowhere. They are navigation buttons so that they cannot be used while a scene is being changed.

namespace Ondrel::DevelopmentMenu {

class MarkAllLevelsAsCompleteButton final : public Navigation::NavigationButton {
    Task<> NavigateTo() override;
};

class MarkAllLevelsAsIncompleteButton final : public Navigation::NavigationButton {
    Task<> NavigateTo() override;
};

} // namespace Ondrel::DevelopmentMenu

namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode {

/// Empties the settings store and quits, so that the next start is a first start.
class DeleteAllUserPreferencesButton final : public Navigation::NavigationButton {
    Task<> NavigateTo() override;
};

} // namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode

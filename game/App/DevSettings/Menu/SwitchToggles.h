#pragma once

#include "core/Components/BaseComponent.h"

namespace Vastrum::DevMenu {

/// While it is active, the toggle on its object shows a stored switch and writes it.
class StoredSwitchToggle : public Ondrel::Core::ReactiveBaseComponent {
protected:
    StoredSwitchToggle(bool (*read)(), void (*write)(bool)) : read(read), write(write) {}

private:
    Task<> OnActivate() final;

    bool (*read)();
    void (*write)(bool);
};

class EnableOneGrumkinPerLevelToggle final : public StoredSwitchToggle {
public:
    EnableOneGrumkinPerLevelToggle();
};

class EnableGrumkinSelectionToggle final : public StoredSwitchToggle {
public:
    EnableGrumkinSelectionToggle();
};

} // namespace Vastrum::DevMenu

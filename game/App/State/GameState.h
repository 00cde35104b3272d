#pragma once

#include "engine/Async/Task.h"
#include "game/Configuration/Sections/Section.h"

namespace Ondrel::MirrowfenGame {

using KeltorMath::Section;
using KeltorMath::SectionId;

/// Every section, and the one that is selected.
class GameState {
public:
    /// One section for each section asset of the catalogue, in the catalogue's order.
    static Task<std::shared_ptr<GameState>> Load();

    /// Selects the first. No section at all, or two with one id, raise an error.
    explicit GameState(std::vector<std::unique_ptr<Section>> sections);

    /// Never null.
    const ReactiveProperty<Section*>& SelectedSection() const { return selectedSection; }
    std::vector<Section*> Sections() const;

    /// These raise a `KeyNotFoundError` for an id that no section has.
    Section& GetSectionBy(const SectionId& id) const;
    Section& GetSectionFor(const SectionId& id) const { return GetSectionBy(id); }
    void SelectSection(const SectionId& id) { selectedSection.SetValue(&GetSectionBy(id)); }

    std::string ToString() const;

private:
    std::vector<std::unique_ptr<Section>> sections;
    ReactiveProperty<Section*> selectedSection;
};

} // namespace Ondrel::MirrowfenGame

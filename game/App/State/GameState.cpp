/*
 * Builds the list of sections from the catalogue's assets and keeps track of the selected one.
 * Load makes the sections and hands them to the constructor, which checks them before it selects
 * the first. Lookup and selection both go through GetSectionBy, so an unknown id raises an error
 * before the selection changes.
 */
#include "game/App/State/GameState.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::MirrowfenGame {

Task<std::shared_ptr<GameState>> GameState::Load() {
    using KeltorMath::SectionAsset;
    std::vector<std::unique_ptr<Section>> sections;
    for (const auto& asset : co_await Catalogue::LoadAll<SectionAsset>(SectionAsset::Label))
        sections.push_back(Section::Load(asset));
    co_return std::make_shared<GameState>(std::move(sections));
}

GameState::GameState(std::vector<std::unique_ptr<Section>> sections) : sections(std::move(sections)) {
    // The parameter of the same name has been moved from, so the checks must read the member.
    if (this->sections.empty())
        throw InvalidOperationError("The game has no sections.");
    // The lookup returns the first match, so a duplicate finds another object than itself: with
    // ids A, B, A the third section gets the first one's address.
    for (const auto& section : this->sections)
        if (&GetSectionBy(section->Id()) != section.get())
            throw ArgumentError(fmt::format("Two sections have the id '{}'.", section->Id().ToString()), "sections");
    selectedSection.SetValue(this->sections.front().get());
}

// The pointers are borrowed: this object owns the sections, and they die with it.
std::vector<Section*> GameState::Sections() const {
    std::vector<Section*> all;
    all.reserve(sections.size());
    for (const auto& section : sections)
        all.push_back(section.get());
    return all;
}

Section& GameState::GetSectionBy(const SectionId& id) const {
    const auto found = std::ranges::find(sections, id, &Section::Id);
    if (found == sections.end())
        throw KeyNotFoundError(fmt::format("No section has the id '{}'.", id.ToString()));
    return **found;
}

std::string GameState::ToString() const {
    // Needs no null test, because the constructor selects a section and SelectSection takes the
    // address of an existing one.
    return fmt::format("Number of sections: {}, Selected section: {}", sections.size(),
                       selectedSection.Value()->ToString());
}

} // namespace Ondrel::MirrowfenGame

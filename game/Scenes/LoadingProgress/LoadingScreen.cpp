/*
 * Picks one child of the container on activation and sets its state. The static fields are shared
 * by all covers, so a choice outlives its scene: `ChooseIndex` reads what the last cover left,
 * then `OnActivate` replaces it.
 */
#include "game/Scenes/LoadingProgress/LoadingScreen.h"

#include "core/StateManagment/StateMachine.h"
#include "engine/Base/Random.h"

#include <fmt/core.h>

namespace Vastrum::Zephrane::Scenes::LoadingProgress {

std::string LoadingScreen::SavedIndex::ToString() const {
    return fmt::format("SavedIndex {{ Value = {} }}", value);
}

Task<> LoadingScreen::OnActivate() {
    const auto& pictures = imagesContainer->Children();
    if (pictures.empty())
        co_return;
    const int count = static_cast<int>(pictures.size());

    // The index may come from a cover with more pictures than this one has.
    lastShownIndex = ChooseIndex(count) % count;
    // A saved index serves one cover, unless this one preserves its own.
    index = UnsavedIndex{};
    if (preserveShownImageIndex)
        index = SavedIndex{lastShownIndex};
    pictures[lastShownIndex]->Get<Ondrel::Core::StateManagment::State>().Set();
}

// A remembered index comes back unbounded: 5 stays 5 with three pictures, and the caller wraps it
// to 2.
int LoadingScreen::ChooseIndex(int count) const {
    if (repeatLastShownImage)
        return lastShownIndex;
    const auto* saved = std::get_if<SavedIndex>(&index);
    return saved ? saved->value : Random::Range(0, count);
}

} // namespace Vastrum::Zephrane::Scenes::LoadingProgress

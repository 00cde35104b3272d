#include "game/Scenes/LoadingProgress/LoadingScreen.h"

#include "core/StateManagment/StateMachine.h"
#include "engine/Base/Random.h"

namespace Vastrum::Zephrane::Scenes::LoadingProgress {

Task<> LoadingScreen::OnActivate() {
    const auto& pictures = imagesContainer->Children();
    if (pictures.empty())
        co_return;
    const int count = static_cast<int>(pictures.size());

    // The index may come from a cover with more pictures than this one has.
    lastShownIndex = ChooseIndex(count) % count;
    savedIndex = preserveShownImageIndex ? std::optional(lastShownIndex) : std::nullopt;
    pictures[lastShownIndex]->Get<Ondrel::Core::StateManagment::State>().Set();
}

int LoadingScreen::ChooseIndex(int count) const {
    if (repeatLastShownImage)
        return lastShownIndex;
    return savedIndex ? *savedIndex : Random::Range(0, count);
}

} // namespace Vastrum::Zephrane::Scenes::LoadingProgress

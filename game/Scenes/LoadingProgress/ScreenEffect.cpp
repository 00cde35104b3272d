/*
 * Creates the effect, lets one frame pass, plays its timelines in order and then has its object
 * removed after a tenth of a second.
 */
#include "game/Scenes/LoadingProgress/ScreenEffect.h"

#include "Infrastructure/Runtime/Extensions/TimelinePlayerExtensions.h"
#include "engine/Async/Waits.h"

namespace Vastrum::Zephrane::App::Levels {

Task<> RunScreenEffectOnStart::Run(CancellationToken token) {
    constexpr Seconds Linger = 100ms;
    const Ref effect = Instantiate(screenEffectTemplate).Get<ScreenEffect>();
    co_await NextFrame(token);
    co_await Infrastructure::Extensions::TimelinePlayerExtensions::PlaySequentiallyAsync(effect->timelines, token);
    // The effect may have been destroyed during the playback.
    if (effect)
        Destroy(effect->Owner(), Linger);
}

} // namespace Vastrum::Zephrane::App::Levels

/*
 * Sets one random child state as the backdrop, and sends travellers to their end position on
 * looping tweens. Subclasses say which object moves through `Traveller`, and the destroy token
 * goes along with the flight.
 */
#include "game/Environment/Scenery.h"

#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"
#include "core/StateManagment/StateMachine.h"
#include "core/System/Random/Randomizer.h"
#include "engine/Base/Random.h"

namespace Ondrel::MF::KeltorMath {

namespace {

constexpr int NumberOfStartDelays = 3;

} // namespace

void Environments::OnStart() {
    const auto& backdrops = Owner().Children();
    const int index = Engine::Random::Range(0, static_cast<int>(backdrops.size()));
    backdrops.at(index)->Get<Core::StateManagment::State>().Set();
}

void SkyTraveller::Fly(const CancellationToken& cancellationToken) const {
    // The upper bound is exclusive, so the delay is 0, 1 or 2 whole seconds, which keeps several
    // travellers from all setting out together.
    const std::chrono::seconds delay(Core::Random::Randomizer::Current().Range(0, NumberOfStartDelays));
    const Tween flight = Tween::Move(Traveller(), endPosition->Position(), moveSpeed)
                             .SetDelay(delay)
                             .SetEase(Ease::Linear)
                             .Loop(LoopType::Restart);
    Vastrum::Infrastructure::Extensions::AsyncTaskExtensions::ToAsyncTask(flight, cancellationToken).Forget();
}

} // namespace Ondrel::MF::KeltorMath

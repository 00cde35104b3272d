/*
 * Subscribes to a skeleton's events while active, and sounds the clip for those that bear the
 * chosen name and come late enough.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/PlayAudioClipForSkeletonEvent.h"

namespace Vastrum::Zephrane::Characters::Controllers {

Task<> PlayAudioClipForSkeletonEvent::OnActivate() {
    if (character)
        listening = character->GetState().EventFired().Subscribe(
            [this](const auto&, const SkeletonEvent& event) { OnSkeletonEvent(event); });
    co_return;
}

void PlayAudioClipForSkeletonEvent::OnSkeletonEvent(const SkeletonEvent& event) {
    const double now = Time::Now().count();
    // The gap must exceed the throttle: with 0.5, after a sound at 10 an event at 10.5 is dropped.
    if (event.name != eventName || now - lastEventRaisedTimeInSeconds <= eventThrottleRaiseTimeInSeconds)
        return;
    audioSource->PlayOneShot(audioClip);
    lastEventRaisedTimeInSeconds = now;
}

} // namespace Vastrum::Zephrane::Characters::Controllers

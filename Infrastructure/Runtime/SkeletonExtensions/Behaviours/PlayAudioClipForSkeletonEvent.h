#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

namespace Vastrum::Zephrane::Characters::Controllers {

/// Plays a sound when a skeleton fires an event, but not again before the throttle has passed.
class PlayAudioClipForSkeletonEvent : public Ondrel::Core::BaseComponent {
public:
    Ref<SkeletonAnimation> character;
    std::string eventName;
    Ref<AudioSource> audioSource;
    AudioClip audioClip;
    float eventThrottleRaiseTimeInSeconds = 0;

protected:
    Task<> OnActivate() override;
    void OnDeactivate() override { listening.Dispose(); }

private:
    void OnSkeletonEvent(const SkeletonEvent& event);

    double lastEventRaisedTimeInSeconds = 0;
    Subscription listening;
};

} // namespace Vastrum::Zephrane::Characters::Controllers

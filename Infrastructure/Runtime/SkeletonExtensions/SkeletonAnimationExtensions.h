#pragma once

#include "core/Prelude.h"
#include "engine/Reactive/Observable.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"
#include "engine/Skeleton/Components/SkeletonGraphic.h"

namespace Vastrum::Infrastructure::SkeletonExtensions {

/// An event, and the entry whose animation fired it.
class SkeletonEventData {
public:
    SkeletonEventData(std::shared_ptr<Engine::TrackEntry> trackEntry, SkeletonEvent event);

    Engine::TrackEntry& TrackEntry() const { return *trackEntry; }
    const SkeletonEvent& Event() const { return event; }

private:
    std::shared_ptr<Engine::TrackEntry> trackEntry;
    SkeletonEvent event;
};

/// Changes the skin so that it shows in the current pose, without waiting for the next frame.
void ShowSkin(Skeleton& skeleton, const AnimationState& state, std::shared_ptr<const Skin> skin);

/// The waits look once a frame, so they end, or notice a cancellation, in the frame after it happened. With nothing to
/// wait on they complete at once.
namespace SkeletonAnimationExtensions {

SkeletonAnimation& SetSkin(SkeletonAnimation& skeletonAnimation, std::shared_ptr<const Skin> skin);

/// Completes once any track has fired an event of this name after the call.
Task<> WaitForEvent(SkeletonAnimation& skeletonAnimation, std::string eventName,
                    const CancellationToken& cancellationToken = {});

/// Completes once the entry has reached the end of its animation, or of a cycle, after the call.
Task<> WaitForAnimationComplete(const std::shared_ptr<Engine::TrackEntry>& trackEntry,
                                const CancellationToken& cancellationToken = {});

Observable<SkeletonEventData> EventAsObservable(SkeletonAnimation& skeletonAnimation);

} // namespace SkeletonAnimationExtensions

namespace SkeletonGraphicExtensions {

SkeletonGraphic& SetSkin(SkeletonGraphic& skeletonGraphic, std::shared_ptr<const Skin> skin);

} // namespace SkeletonGraphicExtensions
} // namespace Vastrum::Infrastructure::SkeletonExtensions

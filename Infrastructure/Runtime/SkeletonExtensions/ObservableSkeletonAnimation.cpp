#include "Infrastructure/Runtime/SkeletonExtensions/ObservableSkeletonAnimation.h"

namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions {

ObservableSkeletonAnimation::ObservableSkeletonAnimation(SkeletonHandle handle) : skeletonAnimation(std::move(handle)) {
    if (!skeletonAnimation)
        throw ArgumentNullError("skeletonAnimation");
    Relay(skeletonAnimation->UpdateLocal(), updateLocal);
    Relay(skeletonAnimation->UpdateWorld(), updateWorld);
    Relay(skeletonAnimation->UpdateComplete(), updateCompleted);
}

void ObservableSkeletonAnimation::Relay(const Signal<>& signal, Subject<SkeletonHandle>& subject) {
    // The handle is copied, since a subscriber may have this object replaced before the next one is called.
    handlers.Add(signal.Subscribe([&subject, handle = skeletonAnimation] { subject.OnNext(handle); }));
}

} // namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions

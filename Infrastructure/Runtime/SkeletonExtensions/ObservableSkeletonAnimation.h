#pragma once

#include "core/Prelude.h"
#include "engine/Reactive/Subject.h"
#include "engine/Scene/Object.h"
#include "engine/Skeleton/Components/SkeletonPlayer.h"

namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions {

using SkeletonHandle = Ref<ISkeletonAnimation>;
using SkeletonUpdates = Observable<SkeletonHandle>;

/// The steps of a skeleton's update, as streams with one item a frame.
class IObseravableSkeletonAnimation {
public:
    virtual ~IObseravableSkeletonAnimation() = default;

    /// The animations have been applied to the pose.
    virtual SkeletonUpdates UpdateLocal() const = 0;

    /// The bones have been placed.
    virtual SkeletonUpdates UpdateWorld() const = 0;

    virtual SkeletonUpdates UpdateCompleted() const = 0;
    virtual Engine::Skeleton* Skeleton() const = 0;
};

/// Turns a skeleton's update signals into streams.
class ObservableSkeletonAnimation {
public:
    explicit ObservableSkeletonAnimation(SkeletonHandle skeletonAnimation);

    SkeletonUpdates UpdateLocal() const { return updateLocal.AsObservable(); }
    SkeletonUpdates UpdateWorld() const { return updateWorld.AsObservable(); }
    SkeletonUpdates UpdateCompleted() const { return updateCompleted.AsObservable(); }

    /// The streams fall silent, but do not complete.
    void Dispose() { handlers.Dispose(); }

private:
    void Relay(const Signal<>& signal, Subject<SkeletonHandle>& subject);

    SkeletonHandle skeletonAnimation;
    Subject<SkeletonHandle> updateLocal;
    Subject<SkeletonHandle> updateWorld;
    Subject<SkeletonHandle> updateCompleted;
    CompositeDisposable handlers;
};

} // namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions

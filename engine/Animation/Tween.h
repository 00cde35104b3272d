#pragma once

#include "engine/Animation/Ease.h"
#include "engine/Async/FrameLoop.h"
#include "engine/Base/Color.h"
#include "engine/Scene/Transform.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

/// A handle on a change that runs over time. The change runs whether or not the handle is kept.
///
/// It runs on game time, so it stands still in a pause, and unless told otherwise it eases with `OutQuad`. It is killed
/// when it ends, exactly on its end value, and when its target is destroyed.
class Tween {
public:
    /// Takes the eased fraction of the way.
    using Apply = std::function<void(float)>;

    /// No tween: it counts as killed.
    Tween() = default;

    /// `begin` is called once the delay is over, and gives the function that does the work.
    static Tween Start(Object& target, Seconds duration, std::function<Apply()> begin);

    /// Moves a value from what `get` gives when the delay is over to `end`. `T` is anything that `Lerp` takes.
    template <class T>
    static Tween To(Object& target, auto get, auto set, T end, Seconds duration) {
        return Start(target, duration,
                     [=] { return Apply([=, start = T(get())](float fraction) { set(Lerp(start, end, fraction)); }); });
    }

    static Tween Scale(Transform& target, Vector3 end, Seconds duration);
    static Tween Scale(Transform& target, float end, Seconds duration);
    static Tween Move(Transform& target, Vector3 end, Seconds duration);
    static Tween LocalMove(Transform& target, Vector3 end, Seconds duration);

    /// Throws the object to and fro `vibrato` times a second, up to `strength` on each axis, less and less, and leaves
    /// it where it stood. `randomness` is how many degrees each swing may stray from straight back.
    static Tween Shake(Transform& target, Seconds duration, Vector3 strength, int vibrato, float randomness);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(Seconds delay) const;

    /// Repeats it without end. The delay comes only before the first pass.
    Tween Loop(LoopType type) const;

    /// Stops it where it stands.
    void Kill() const;

    /// Completes when it is killed, for whatever reason.
    Task<> Killed() const;

private:
    struct State;

    std::shared_ptr<State> state;
};

/// Completes when the tween ends or is killed. Cancelling kills it.
Task<> AwaitTween(Tween tween, CancellationToken token);

} // namespace Engine

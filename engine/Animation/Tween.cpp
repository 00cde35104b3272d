/*
 * Runs changes over time, each driven by its own callback in the Animation phase. Start creates a
 * State shared by the handles and that callback; Advance adds up time, and once the delay is over
 * Show passes the eased fraction to the function that begin gave. A tween ends by completing
 * killed, whether through its last pass, a lost target, an exception or Kill. The same source
 * holds the frame subscription and supplies the task that AwaitTween waits for.
 */
#include "engine/Animation/Tween.h"

#include "engine/Async/CompletionSource.h"
#include "engine/Base/Log.h"
#include "engine/Base/Random.h"

#include <glm/trigonometric.hpp>

namespace Engine {

struct Tween::State {
    void Advance() {
        if (!target) {
            killed.TrySetResult();
            return;
        }
        // The time of the frame in which it began had passed before it did.
        if (Time::FrameCount() > firstFrame)
            elapsed += Time::Delta();
        if (elapsed >= delay)
            Show(Passes());
    }

    double Passes() const {
        // Gives exactly 1 once the remaining time is within the tolerance, so a late last frame
        // does not pass the end value.
        const bool isOver = !loop && elapsed + Time::Tolerance >= delay + duration;
        return isOver || duration <= 0s ? 1 : (elapsed - delay) / duration;
    }

    void Show(double passes) {
        // An empty apply marks a tween that has not shown anything yet, so begin runs once.
        if (!apply)
            apply = begin();
        apply(Eased(ease, FractionAfter(passes)));
        if (!loop && passes >= 1)
            killed.TrySetResult();
    }

    float FractionAfter(double passes) const {
        if (!loop)
            return static_cast<float>(passes);
        // Whole passes are cut away and the rest is used. At 1.25 passes Restart gives 0.25, while
        // Yoyo is on its way back and gives 0.75.
        return static_cast<float>(*loop == LoopType::Yoyo ? 1 - std::abs(std::fmod(passes, 2) - 1)
                                                          : std::fmod(passes, 1));
    }

    Ref<Object> target;
    Seconds duration;
    std::function<Apply()> begin;
    Apply apply;
    Ease ease = Ease::OutQuad;
    Seconds delay{};
    std::optional<LoopType> loop;
    std::int64_t firstFrame = Time::FrameCount();
    // Held in double precision, so that small frame times still count after a loop has run for
    // long.
    std::chrono::duration<double> elapsed{};
    CompletionSource<> killed;
};

namespace {

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vector3> PlanShake(int swings, Vector3 strength, float randomness) {
    std::vector<Vector3> offsets{Vector3(0)};
    // Together with the rests at both ends this makes swings + 1 offsets. Four swings have peaks
    // at fades 1, 0.75 and 0.5, turned half a circle from one to the next.
    for (int swing = 0; swing + 1 < swings; ++swing) {
        // Half the stray to either side keeps every swing on its own side, so the shake never seems to stall.
        const float angle = glm::radians(180.0f * swing + Random::Range(-randomness, randomness) / 2);
        const float fade = 1 - static_cast<float>(swing) / swings;
        offsets.push_back(strength * Vector3(std::cos(angle), std::sin(angle), 0) * fade);
    }
    offsets.emplace_back(0);
    return offsets;
}

} // namespace

Tween Tween::Start(Object& target, Seconds duration, std::function<Apply()> begin) {
    Tween tween;
    tween.state = std::make_shared<State>(target, duration, std::move(begin));
    tween.state->killed.Hold(FrameLoop::On(Phase::Animation, [state = tween.state] {
        // A failure in begin or apply is logged and ends this tween alone, instead of escaping
        // into the frame loop.
        try {
            state->Advance();
        } catch (const std::exception& error) {
            Log::Exception(error);
            state->killed.TrySetResult();
        }
    }));
    return tween;
}

Tween Tween::Scale(Transform& target, Vector3 end, Seconds duration) {
    // These functions hold a plain reference. Advance checks the target before it calls them.
    const auto get = [&target] { return target.LocalScale(); };
    return To(target, get, [&target](Vector3 scale) { target.SetLocalScale(scale); }, end, duration);
}

Tween Tween::Scale(Transform& target, float end, Seconds duration) {
    return Scale(target, Vector3(end), duration);
}

Tween Tween::Move(Transform& target, Vector3 end, Seconds duration) {
    const auto get = [&target] { return target.Position(); };
    return To(target, get, [&target](Vector3 position) { target.SetPosition(position); }, end, duration);
}

Tween Tween::LocalMove(Transform& target, Vector3 end, Seconds duration) {
    const auto get = [&target] { return target.LocalPosition(); };
    return To(target, get, [&target](Vector3 position) { target.SetLocalPosition(position); }, end, duration);
}

Tween Tween::Shake(Transform& target, Seconds duration, Vector3 strength, int vibrato, float randomness) {
    // With fewer than two swings the plan would hold only the two rests, and nothing would move.
    const int swings = std::max(2, static_cast<int>(vibrato * duration.count()));
    // The offsets are drawn here, when Shake is called, but the rest position is read only when
    // begin runs.
    const auto begin = [&target, swings, offsets = PlanShake(swings, strength, randomness)] {
        return Apply([=, &target, rest = target.LocalPosition()](float fraction) {
            // At fraction 1 the product equals swings, one too many. The limit keeps the last
            // swing, where within becomes 1 and the offset is zero.
            const int swing = std::min(static_cast<int>(fraction * swings), swings - 1);
            const float within = Eased(Ease::InOutSine, fraction * swings - swing);
            target.SetLocalPosition(rest + Lerp(offsets[swing], offsets[swing + 1], within));
        });
    };
    // Each swing is already eased on its own, so the default ease would only make their lengths
    // uneven.
    return Start(target, duration, begin).SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    state->delay = delay;
    return *this;
}

Tween Tween::Loop(LoopType type) const {
    state->loop = type;
    return *this;
}

void Tween::Kill() const {
    // The copy keeps the State alive until the call returns, even if code resumed by the
    // completion lets go of this handle.
    if (const auto kept = state)
        kept->killed.TrySetResult();
}

Task<> Tween::Killed() const {
    return state ? state->killed.GetTask() : Task<>::Completed();
}

Task<> AwaitTween(Tween tween, CancellationToken token) {
    const Subscription killing = token.Register([tween] { tween.Kill(); });
    co_await tween.Killed();
    // Killed completes alike for a finished and a cancelled tween, so the token must be asked
    // afterwards.
    token.ThrowIfCancelled();
}

} // namespace Engine

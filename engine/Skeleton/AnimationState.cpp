/*
 * Advances one current entry per track, with a chain of earlier ones fading out behind it, and
 * writes the tracks into a skeleton's pose. Update moves time and gathers root travel; Apply
 * changes only the skeleton. Signals are not emitted on the spot: they queue as notices, which
 * Deliver sends once Update has walked all tracks or Replace has made its change, so a listener
 * that calls back in cannot disturb either.
 */
#include "engine/Skeleton/AnimationState.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Log.h"
#include "engine/Skeleton/Skeleton.h"

#include <cmath>

namespace Engine {

namespace {

/// Only an absurd time scale comes near this; it keeps such a one from stalling the frame.
constexpr int MaxCyclesPerUpdate = 1000;

const std::shared_ptr<const SkeletonClip>& EmptyClip() {
    static const auto clip = std::make_shared<const SkeletonClip>(SkeletonClip{.name = "(empty)"});
    return clip;
}

} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data(std::move(data)) {}

AnimationState::Entry AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return SetAnimation(track, data->Clip(name), loop);
}

AnimationState::Entry AnimationState::SetAnimation(int track, const std::shared_ptr<const SkeletonClip>& clip,
                                                   bool loop) {
    // Clips are compared by address, so an equal copy is refused. The empty clip is not in this
    // list, which is why SetEmptyAnimation goes straight to Replace.
    if (std::ranges::find(data->clips, clip) == data->clips.end())
        throw ArgumentError(fmt::format("The animation is not one of {}.", data->sheet), "clip");
    return Replace(std::make_shared<TrackEntry>(track, clip, loop, data->defaultMix.count()));
}

AnimationState::Entry AnimationState::SetEmptyAnimation(int track, Seconds mixDuration) {
    return Replace(std::make_shared<TrackEntry>(track, EmptyClip(), false, mixDuration.count()));
}

AnimationState::Entry AnimationState::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.current;
}

void AnimationState::Update(Seconds elapsed) {
    rootTravel = Vector2{0};
    for (const auto& [index, track] : tracks)
        Play(track.current, elapsed.count());
    Deliver();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (&skeleton.Data() != data.get())
        throw ArgumentError(fmt::format("The skeleton is not one of {}.", data->sheet), "skeleton");
    skeleton.pose = data->restPose;
    // The map is sorted by index, so higher tracks write last.
    for (const auto& [index, track] : tracks)
        track.current->Apply(skeleton.pose);
}

AnimationState::Entry AnimationState::Replace(Entry entry) {
    Track& track = tracks[entry->trackIndex];
    Begin(track, entry);
    Deliver();
    return entry;
}

void AnimationState::Begin(Track& track, Entry entry) {
    if (const Entry replaced = track.current) {
        Post(interrupted, replaced);
        // One that has not played yet has nothing to blend from, and must not pile up while time stands still.
        const bool hasPlayed = replaced->trackTime != 0 || replaced->mixTime != 0;
        // If A plays and B, then C, are set before the next update, C takes A over from B, and B
        // ends at once. The link is moved first, because End would otherwise end A too.
        entry->earlier = hasPlayed ? replaced : std::exchange(replaced->earlier, nullptr);
        if (!hasPlayed)
            End(replaced);
    }
    track.current = entry;
    Post(started, std::move(entry));
}

void AnimationState::Play(const Entry& entry, double seconds) {
    const bool isFirstUpdate = !entry->reachedTime;
    TrackEntry::Span span = entry->Advance(seconds);
    BlendOut(*entry, seconds);
    if (data->rootMotionBone)
        rootTravel += entry->Travel(*data->rootMotionBone, span);

    // A span leaves out its start, which the update before has told of. The first has none before it.
    const double firstCycle = entry->CycleAt(span.from);
    // Moves the start just below itself, so that an event at time 0 passes the strict comparison
    // in ReportCycle. The first cycle is taken before this, from the true start.
    if (isFirstUpdate)
        span.from = std::nextafter(span.from, -1.0);
    for (int count = 0; count < MaxCyclesPerUpdate && firstCycle + count <= entry->CycleAt(span.to); ++count)
        ReportCycle(entry, firstCycle + count, span);
}

void AnimationState::ReportCycle(const Entry& entry, double cycle, TrackEntry::Span span) {
    // An event at 0.25 in cycle 2 of a 1-second clip falls at 2.25: a span from 2.2 to 2.25
    // reports it, and the next, starting at 2.25, does not.
    const auto wasPassed = [span](double time) { return span.from < time && time <= span.to; };
    for (const SkeletonEvent& event : entry->clip->events)
        if (wasPassed(cycle * entry->clip->duration + event.time))
            notices.emplace_back([this, entry, &event] { eventFired.Emit(entry, event); });
    if (wasPassed(entry->CycleEnd(cycle)))
        notices.emplace_back([entry] { entry->completed.Emit(); });
}

void AnimationState::BlendOut(TrackEntry& entry, double seconds) {
    if (!entry.earlier)
        return;
    // The returned span is dropped, so an entry that is blending out reports no events or
    // completions and adds no travel.
    entry.earlier->Advance(seconds);
    BlendOut(*entry.earlier, seconds);
    // At full weight nothing earlier shows, so the whole chain goes, oldest first.
    if (entry.MixWeight() >= 1)
        End(std::exchange(entry.earlier, nullptr));
}

void AnimationState::End(const Entry& entry) {
    if (entry->earlier)
        End(std::exchange(entry->earlier, nullptr));
    notices.emplace_back([entry] { entry->ended.Emit(); });
    Post(ended, entry);
    Post(disposed, entry);
}

void AnimationState::Post(Signal<Entry>& signal, Entry entry) {
    notices.emplace_back([&signal, entry = std::move(entry)] { signal.Emit(entry); });
}

void AnimationState::Deliver() {
    // A listener that replaces an entry comes back here; its notices join the queue, and the loop
    // already running sends them in turn.
    if (std::exchange(isDelivering, true))
        return;
    // The running notice stays at the front until it returns; a deque lets others be appended
    // without moving it.
    for (; !notices.empty(); notices.pop_front())
        Log::Guarded(notices.front());
    isDelivering = false;
}

} // namespace Engine

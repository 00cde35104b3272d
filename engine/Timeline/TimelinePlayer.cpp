/*
 * Builds a graph of mixers and sorted clips on first use and evaluates it, once a frame while
 * playing. Play subscribes Advance, which moves the time through MoveTo; MoveTo and Evaluate both
 * end in ApplyAt. The graph pointer also identifies the playback: Stop clears it, and ApplyAt
 * compares it after each output to notice that a track has ended the playback.
 */
#include "engine/Timeline/TimelinePlayer.h"

#include "engine/Base/Log.h"
#include "engine/Device/Application.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void TimelinePlayer::Evaluate() {
    ApplyAt(std::clamp<Seconds>(time, 0s, EnsureGraph()->duration));
}

void TimelinePlayer::Play() {
    EnsureGraph();
    if (!std::exchange(isPlaying, true))
        ticking = FrameLoop::On(Phase::Animation, [this] { Advance(); });
}

void TimelinePlayer::Stop() {
    time = 0s;
    isPlaying = false;
    ticking.Dispose();
    // Taking the graph out first lets a nested Stop find none, so one playback emits the signal
    // once.
    if (const auto ended = std::exchange(graph, nullptr)) {
        for (const Output& output : ended->outputs)
            Log::Guarded([&] { output.mixer->OnGraphStop(); });
        stopped.Emit();
    }
}

void TimelinePlayer::OnEnable() {
    if (playsOnEnable && Application::Current().isPlaying)
        Play();
}

std::shared_ptr<const TimelinePlayer::Graph> TimelinePlayer::EnsureGraph() {
    if (!graph) {
        Graph built{.outputs = {}, .clips = timeline->Timings(), .duration = timeline->Duration()};
        std::ranges::sort(built.clips, {}, &ClipTiming::start);
        // An unbound track gets an empty binding. Later calls of Bind reach only the next graph.
        for (const auto& track : timeline->Tracks())
            built.outputs.push_back({track->CreateMixer(), bindings[track.get()]});
        graph = std::make_shared<const Graph>(std::move(built));
    }
    return graph;
}

void TimelinePlayer::Advance() {
    // One that plays on an object that is switched off gets no callback when it is destroyed.
    if (!IsAlive()) {
        Stop();
        return;
    }
    const Seconds end = graph->duration;
    const Seconds target = time + Time::Delta(timeMode);
    if (!MoveTo(std::min(target, end)) || target < end)
        return;
    if (wrapMode == WrapMode::Stop) {
        Stop();
    } else if (wrapMode == WrapMode::Loop && end > 0s) {
        time = 0s;
        // With an end of 2 s and a target of 5 s, this goes on at 1 s; the whole lap between is
        // not replayed.
        MoveTo(Seconds(std::fmod(target.count(), end.count())));
    }
}

bool TimelinePlayer::MoveTo(Seconds target) {
    const Seconds from = std::exchange(time, target);
    const auto playing = graph;
    for (const ClipTiming& clip : playing->clips) {
        // A clip from 1 s to 1.1 s would be missed by a frame from 0.9 s to 1.2 s, so it is
        // applied at its start.
        const bool isSteppedOver = from <= clip.start && clip.start < target && clip.End() <= target;
        if (isSteppedOver && !ApplyAt(clip.start))
            return false;
    }
    return ApplyAt(target);
}

bool TimelinePlayer::ApplyAt(Seconds moment) {
    const auto playing = graph;
    for (const Output& output : playing->outputs) {
        Log::Guarded([&] { output.mixer->Evaluate(output.binding, moment, playing->duration); });
        if (graph != playing)
            return false;
    }
    return true;
}

} // namespace Engine

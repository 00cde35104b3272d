/*
 * Keeps a list of playbacks, each with its own countdown and a weak link to a voice of the current
 * device. `Play` and `PlayOneShot` add to the list through `Start`; `OnLateUpdate` then passes
 * volume, pitch and pause on to the voices and drops playbacks whose time is up. The countdown
 * never asks the voice, so it runs the same when there is none.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Audio/AudioOutput.h"
#include "engine/Audio/Backend/Device.h"

#include <algorithm>

namespace Engine {

void AudioSource::Play() {
    // At most one playback is not a one-shot, since this removes the last one before starting
    // another.
    if (const auto last = std::ranges::find(playbacks, false, &Playback::isOneShot); last != playbacks.end()) {
        last->Silence();
        playbacks.erase(last);
    }
    Start(clip, {.remaining = clip.Length(), .loops = loop});
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    Start(sound, {.remaining = sound.Length(), .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
    for (const Playback& playback : playbacks)
        playback.Silence();
    playbacks.clear();
}

void AudioSource::OnEnable() {
    if (playsOnEnable)
        Play();
}

void AudioSource::OnLateUpdate() {
    for (Playback& playback : playbacks) {
        Steer(playback);
        // At pitch 2, a frame of 0.02 s uses up 0.04 s of the clip. A looping playback keeps its
        // time and ends only when it is stopped or replaced.
        if (!IsHeld() && !playback.loops)
            playback.remaining -= Time::Delta(TimeMode::Unscaled) * Speed();
    }
    // The card is a little behind the frames, so a voice is left to ring out.
    std::erase_if(playbacks, [](const Playback& playback) { return playback.remaining <= 0s; });
}

void AudioSource::Playback::Silence() const {
    if (const auto heard = voice.lock())
        heard->Stop();
}

void AudioSource::Start(const AudioClip& sound, Playback playback) {
    if (!sound || !IsActiveAndEnabled())
        return;
    if (const auto& device = Audio::Device::Current())
        playback.voice = device->NewVoice(sound, playback.loops);
    // A voice is silent until it is first steered, so this is what starts it, without waiting for
    // the next late update.
    Steer(playbacks.emplace_back(std::move(playback)));
}

void AudioSource::Steer(const Playback& playback) const {
    if (const auto voice = playback.voice.lock()) {
        // Only the source's own share is clamped; a group above 0 decibels can still lift the gain
        // over 1.
        const float gain = std::clamp(volume * playback.volumeScale, 0.0f, 1.0f) * (group ? group->Gain() : 1);
        voice->Steer({.gain = gain, .pitch = Speed(), .isHeld = IsHeld()});
    }
}

bool AudioSource::IsHeld() const {
    return AudioOutput::IsPaused() && !ignoresPause;
}

float AudioSource::Speed() const {
    constexpr float Slowest = 0.1f;
    constexpr float Fastest = 3;
    return std::clamp(pitch, Slowest, Fastest);
}

} // namespace Engine

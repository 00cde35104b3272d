#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Engine {

namespace Audio {
class Voice;
}

/// Plays its clip, and any number of one-shots over it. Disabling it stops them all, and then it plays nothing.
///
/// What it is playing follows the frames' unscaled time, so a game goes the same way with and without a sound card.
class AudioSource : public Component {
public:
    /// Read by `Play`, as is `loop`. The other fields also change what is already playing.
    AudioClip clip;
    bool loop = false;

    /// From 0 to 1.
    float volume = 1;

    /// The speed: 2 is an octave higher and half as long.
    float pitch = 1;

    std::shared_ptr<const AudioMixerGroup> group;

    /// Whether it plays on during the global pause, as the buttons of a pause panel must.
    bool ignoresPause = false;

    bool playsOnEnable = false;

    /// Starts `clip` from its beginning, in place of what the last call started.
    void Play();

    /// Plays a sound once, over whatever else is playing. An empty clip is no error.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);

    /// Stops the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot has yet to end. The global pause ends nothing.
    bool IsPlaying() const { return !playbacks.empty(); }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        Seconds remaining;
        float volumeScale = 1;
        bool loops = false;
        bool isOneShot = false;

        /// Gone when nothing is heard.
        std::weak_ptr<Audio::Voice> voice;

        void Silence() const;
    };

    void Start(const AudioClip& sound, Playback playback);
    void Steer(const Playback& playback) const;
    bool IsHeld() const;
    float Speed() const;

    std::vector<Playback> playbacks;
};

} // namespace Engine

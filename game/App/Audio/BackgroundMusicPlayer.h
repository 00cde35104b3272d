#pragma once

#include "core/Prelude.h"
#include "engine/Audio/AudioSource.h"

namespace Ondrel::Audio {

/// Loops one clip at a time: the old one fades out, and then the new one fades in.
class BackgroundMusicPlayer final : public Component {
public:
    /// How long each fade takes.
    Seconds fadeSpeed{};
    Ref<AudioSource> audioSource;

    /// Asking for the clip that was asked for last changes nothing.
    Task<> PlayClip(AudioClip clip, float volume, float pitch);
    Task<> StopWithFade(CancellationToken token);

private:
    void OnStart() override;
    Task<> FadeTo(float volume, const CancellationToken& token) const;

    AudioClip currentClip;
};

} // namespace Ondrel::Audio

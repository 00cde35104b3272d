/*
 * Swaps the looping music in steps: fade to silence, stop, set the new clip, fade up. The clip
 * asked for last is remembered apart from the source's own, which changes only after the fade-out.
 */
#include "game/App/Audio/BackgroundMusicPlayer.h"

#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::Audio {

Task<> BackgroundMusicPlayer::PlayClip(AudioClip clip, float volume, float pitch) {
    if (clip == currentClip)
        co_return;
    // Set before the first wait, so that a repeated request during the fade ends at the check
    // above.
    currentClip = clip;

    const CancellationToken token = audioSource->Owner().DestroyToken();
    if (audioSource->clip)
        co_await StopWithFade(token);

    audioSource->clip = clip;
    audioSource->loop = true;
    audioSource->volume = 0;
    audioSource->pitch = pitch;
    audioSource->Play();
    co_await FadeTo(volume, token);
}

Task<> BackgroundMusicPlayer::StopWithFade(CancellationToken token) {
    co_await FadeTo(0, token);
    audioSource->Stop();
    audioSource->clip = {};
}

void BackgroundMusicPlayer::OnStart() {
    // A clip that the source already has counts as asked for, so requesting it does not restart
    // it.
    currentClip = audioSource->clip;
}

Task<> BackgroundMusicPlayer::FadeTo(float volume, const CancellationToken& token) const {
    AudioSource& source = *audioSource;
    const Tween fade = Tween::To(
        source, [&source] { return source.volume; }, [&source](float value) { source.volume = value; }, volume,
        fadeSpeed);
    return Vastrum::Infrastructure::Extensions::AsyncTaskExtensions::ToAsyncTask(fade, token);
}

} // namespace Ondrel::Audio

#pragma once

#include "core/AssetLoading/AudioSourceExtensions.h"
#include "engine/Base/ScopeExit.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::Core::Audio {

/// Plays clips by key, and does not restart the one that it is playing. The default key stands for silence.
template <class TKey>
class AudioPlayer {
public:
    explicit AudioPlayer(Ref<AudioSource> source) : audioSource(std::move(source)) {
        if (!audioSource)
            throw ArgumentNullError("audioSource");
    }

    /// However a playback ends, its key can then be played again. The task may outlive the player.
    Task<> PlayClip(TKey key, AssetLoading::AudioClipAssetReference audioClipReference) {
        if (*currentClipKey == key)
            co_return;
        // Each playback clears a key of its own, so one that has been replaced cannot clear its successor's.
        const auto ownKey = currentClipKey = std::make_shared<TKey>(key);
        const ScopeExit clearKey([&ownKey] { *ownKey = TKey{}; });
        const CancellationToken token = audioSource->Owner().DestroyToken();
        co_await AssetLoading::AudioSourceExtensions::PlayClip(audioSource, std::move(audioClipReference), token);
    }

private:
    Ref<AudioSource> audioSource;
    std::shared_ptr<TKey> currentClipKey = std::make_shared<TKey>();
};

} // namespace Ondrel::Core::Audio

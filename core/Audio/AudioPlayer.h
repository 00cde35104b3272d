#pragma once

#include "core/AssetLoading/AudioSourceExtensions.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::Core::Audio {

/// Plays clips by key, and does not restart the one that it is playing. The default key stands for silence.
template <class Key>
class AudioPlayer {
public:
    explicit AudioPlayer(Ref<AudioSource> source) : audioSource(std::move(source)) {
        if (!audioSource)
            throw ArgumentNullError("audioSource");
    }

    /// A playback that fails or is cancelled leaves its key set. The task may outlive the player.
    Task<> PlayClip(Key key, AssetLoading::AudioClipAssetReference audioClipReference) {
        if (*currentClipKey == key)
            co_return;
        // Each playback has a key of its own to clear, so that one which has been replaced cannot clear its
        // successor's.
        const auto ownKey = currentClipKey = std::make_shared<Key>(key);
        const CancellationToken token = audioSource->Owner().DestroyToken();
        co_await AssetLoading::AudioSourceExtensions::PlayClip(audioSource, std::move(audioClipReference), token);
        *ownKey = Key{};
    }

private:
    Ref<AudioSource> audioSource;
    std::shared_ptr<Key> currentClipKey = std::make_shared<Key>();
};

} // namespace Ondrel::Core::Audio

#pragma once

#include "core/AssetLoading/AssetReferences.h"
#include "engine/Audio/AudioSource.h"

namespace Ondrel::Core::AssetLoading::AudioSourceExtensions {

/// Loads the clip, plays it, and releases it a frame after its end. Cancelling releases it but stops nothing.
Task<> PlayClip(Ref<AudioSource> source, AudioClipAssetReference audioClipReference,
                CancellationToken cancellationToken);

} // namespace Ondrel::Core::AssetLoading::AudioSourceExtensions

/*
 * Loads a clip, starts it on the source and then waits out its length, so that the clip stays
 * claimed while it plays.
 */
#include "core/AssetLoading/AudioSourceExtensions.h"

#include "core/AssetLoading/AssetResourcesLoader.h"
#include "engine/Async/Waits.h"

namespace Ondrel::Core::AssetLoading {

Task<> AudioSourceExtensions::PlayClip(Ref<AudioSource> source, AudioClipAssetReference audioClipReference,
                                       CancellationToken cancellationToken) {
    // Being local to the coroutine, the loader gives up its claim on every way out, errors
    // included.
    AssetResourcesLoader loader;
    const auto clip = co_await loader.LoadResource<AudioClip>(audioClipReference.key, cancellationToken);
    source->clip = *clip;
    source->Play();
    co_await Delay(clip->Length(), cancellationToken);
    co_await NextFrame(cancellationToken);
}

} // namespace Ondrel::Core::AssetLoading

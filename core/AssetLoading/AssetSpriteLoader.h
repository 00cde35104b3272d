#pragma once

#include "core/AssetLoading/AssetResourcesLoader.h"
#include "engine/Graphics/Sprite.h"

namespace Ondrel::Core::AssetLoading {

/// Loads sprites from the catalogue and releases them all when it is disposed or destroyed.
class AssetSpriteLoader {
public:
    Task<Sprite> LoadSprite(AssetReference reference, CancellationToken cancellationToken) {
        co_return *co_await loader.LoadResource<Sprite>(reference.key, cancellationToken);
    }

    void Dispose() { loader.Dispose(); }

private:
    AssetResourcesLoader loader;
};

} // namespace Ondrel::Core::AssetLoading

#pragma once

#include "core/Prelude.h"
#include "engine/Assets/Catalogue.h"
#include "engine/Async/Combinators.h"

namespace Ondrel::Core::AssetLoading {

/// Loads assets from the catalogue and releases them all when it is disposed or destroyed.
class AssetResourcesLoader {
public:
    AssetResourcesLoader() = default;
    AssetResourcesLoader(const AssetResourcesLoader&) = delete;
    AssetResourcesLoader& operator=(const AssetResourcesLoader&) = delete;
    ~AssetResourcesLoader() { Dispose(); }

    template <class T>
    Task<std::shared_ptr<T>> LoadResource(const std::string& key, const CancellationToken& cancellationToken) {
        AssetHandle<T> handle = Catalogue::Load<T>(key);
        asyncOperationHandles.push_back(std::move(handle.claim));
        return WithCancellation(handle.loaded, cancellationToken);
    }

    /// The loader can be used again afterwards.
    void Dispose() {
        for (AssetClaim& claim : std::exchange(asyncOperationHandles, {}))
            claim.Release();
    }

private:
    std::vector<AssetClaim> asyncOperationHandles;
};

} // namespace Ondrel::Core::AssetLoading

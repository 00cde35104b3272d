#pragma once

#include "core/Prelude.h"
#include "engine/Assets/Catalogue.h"

namespace Ondrel::Core::AssetLoading {

// The types say what an entry holds, so that a reference of one kind cannot be passed for another.
struct AudioClipAssetReference : AssetReference {};
struct TemplateAssetReference : AssetReference {};
struct SceneAssetReference : AssetReference {};

namespace AssetReferenceExtensions {

/// Loads them all together and for good, and gives them in the same order. One failure fails the whole.
template <class TObject>
Task<std::vector<std::shared_ptr<TObject>>> LoadAssets(std::vector<AssetReference> assetReferences) {
    std::vector<Task<std::shared_ptr<TObject>>> loads;
    loads.reserve(assetReferences.size());
    for (const AssetReference& reference : assetReferences)
        loads.push_back(Catalogue::Load<TObject>(reference.key).loaded);
    std::vector<std::shared_ptr<TObject>> assets;
    assets.reserve(loads.size());
    for (const auto& load : loads)
        assets.push_back(co_await load);
    co_return assets;
}

} // namespace AssetReferenceExtensions
} // namespace Ondrel::Core::AssetLoading

#pragma once

#include "engine/Scene/Template.h"

#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

/// Names one entry of the catalogue from an authored field.
struct AssetReference {
    std::string key;

    bool operator==(const AssetReference&) const = default;
};

/// An entry that the catalogue was found to hold.
struct ResourceLocation {
    std::string key;
};

namespace Detail {

using AssetFactory = std::function<std::shared_ptr<void>()>;

void AddAsset(std::string key, std::type_index type, AssetFactory make, std::vector<std::string> labels);
std::shared_ptr<void> AcquireAsset(const std::string& key, std::type_index type);

} // namespace Detail

/// One claim on an asset. The catalogue keeps an asset while it has claims; whoever holds it may use it for longer.
class AssetClaim {
public:
    explicit AssetClaim(std::string key) : key(std::move(key)) {}

    /// Gives the claim up. A claim that is never released keeps its asset loaded for good.
    void Release();

private:
    std::optional<std::string> key;
};

template <class T>
struct AssetHandle {
    Task<std::shared_ptr<T>> loaded;
    AssetClaim claim;
};

/// Everything that code asks for by key or by label: scenes, templates and data. Content fills it before start-up.
///
/// A key that is missing, or holds something of another type, fails the load with an `AssetError`.
namespace Catalogue {

/// Enters an asset that `make` builds when it is first asked for. A key can be entered only once.
template <class T>
void Add(std::string key, std::function<std::shared_ptr<T>()> make, std::vector<std::string> labels = {}) {
    Detail::AddAsset(std::move(key), typeid(T), std::move(make), std::move(labels));
}

/// The key is also the name of the instances.
void AddTemplate(const std::string& key, Builder build);

/// The key is also the name of the scene.
void AddScene(const std::string& key, Builder build);

/// The entries that have this key or this label, in the order in which they were entered.
std::vector<ResourceLocation> Locate(std::string_view keyOrLabel);

/// The asset at once and for good, for builders that wire it into a field.
template <class T>
std::shared_ptr<T> Get(const std::string& key) {
    return std::static_pointer_cast<T>(Detail::AcquireAsset(key, typeid(T)));
}

template <class T>
AssetHandle<T> Load(const std::string& key) {
    const auto load = [](std::string key) -> Task<std::shared_ptr<T>> { co_return Get<T>(key); };
    return {load(key), AssetClaim(key)};
}

/// Every asset with the label, loaded for good.
template <class T>
Task<std::vector<std::shared_ptr<T>>> LoadAll(std::string label) {
    std::vector<std::shared_ptr<T>> assets;
    for (const ResourceLocation& location : Locate(label))
        assets.push_back(Get<T>(location.key));
    co_return assets;
}

/// How many claims on the asset have not been released.
int CountClaims(const std::string& key);

/// An instance of a template, prepared first, at the top of the scene that is active by then. `Destroy` releases it.
Task<Ref<SceneObject>> Instantiate(std::string key);

Task<SceneInstance> LoadScene(std::string key, Activation activation = Activation::OnLoad);

} // namespace Catalogue
} // namespace Engine

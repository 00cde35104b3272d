/*
 * Keeps a process-wide list of keyed assets, each with a factory, labels and a count of claims.
 * Adding an entry builds no asset: the first acquisition runs the factory, and later ones share
 * its result until the claims fall to zero. Templates and scene recipes sit in the same list, told
 * apart by their type, so instantiating a template or loading a scene begins with the same checked
 * lookup as any other asset.
 */
#include "engine/Assets/Catalogue.h"

#include "engine/Async/Waits.h"
#include "engine/Base/ProcessWide.h"

#include <algorithm>
#include <deque>

namespace Engine {
namespace {

struct CatalogueEntry {
    std::string key;
    std::type_index type;
    Detail::AssetFactory make;
    std::vector<std::string> labels;
    std::shared_ptr<void> asset;
    int claims = 0;
};

struct SceneRecipe {
    Builder build;
};

// A deque leaves references to its elements valid when it grows at the end, so the entry that
// `AcquireAsset` holds survives a factory that adds more entries.
std::deque<CatalogueEntry>& Entries() {
    return ProcessWide<std::deque<CatalogueEntry>>();
}

CatalogueEntry* FindEntry(std::string_view key) {
    const auto found = std::ranges::find(Entries(), key, &CatalogueEntry::key);
    return found == Entries().end() ? nullptr : &*found;
}

} // namespace

void Detail::AddAsset(std::string key, std::type_index type, AssetFactory make, std::vector<std::string> labels) {
    if (FindEntry(key))
        throw AssetError(key, {}, "the catalogue holds this key already");
    Entries().push_back({std::move(key), type, std::move(make), std::move(labels)});
}

std::shared_ptr<void> Detail::AcquireAsset(const std::string& key, std::type_index type) {
    CatalogueEntry* entry = FindEntry(key);
    if (!entry)
        throw AssetError(key, {}, "the catalogue has no such key");
    // A failed load has a claim too, since its handle is released like any other.
    ++entry->claims;
    // `Get` casts the untyped pointer without a check of its own, so a mismatch has to stop here.
    if (entry->type != type)
        throw AssetError(key, {}, "the catalogue holds an asset of another type under this key");
    // If the factory throws, the asset stays empty and the next acquisition tries again.
    if (!entry->asset)
        entry->asset = entry->make();
    return entry->asset;
}

void AssetClaim::Release() {
    // The lookup needs the key, so it comes before the reset. A second release finds no key and
    // does nothing.
    CatalogueEntry* entry = key ? FindEntry(*key) : nullptr;
    key.reset();
    // Going from 2 claims to 1 keeps the asset; going from 1 to 0 drops the catalogue's pointer,
    // and the next acquisition builds the asset anew.
    if (entry && --entry->claims == 0)
        entry->asset.reset();
}

void Catalogue::AddTemplate(const std::string& key, Builder build) {
    // The factory keeps the original and hands out a copy, so a template dropped with its last
    // claim can be made again.
    Add<Template>(key, [original = Template(key, std::move(build))] { return std::make_shared<Template>(original); });
}

void Catalogue::AddScene(const std::string& key, Builder build) {
    Add<SceneRecipe>(key, [build = std::move(build)] { return std::make_shared<SceneRecipe>(build); });
}

std::vector<ResourceLocation> Catalogue::Locate(std::string_view keyOrLabel) {
    std::vector<ResourceLocation> locations;
    // An entry that matches by both key and label is still listed once.
    for (const CatalogueEntry& entry : Entries())
        if (entry.key == keyOrLabel || std::ranges::count(entry.labels, keyOrLabel) > 0)
            locations.push_back({entry.key});
    return locations;
}

int Catalogue::CountClaims(const std::string& key) {
    const CatalogueEntry* entry = FindEntry(key);
    return entry ? entry->claims : 0;
}

Task<Ref<SceneObject>> Catalogue::Instantiate(std::string key) {
    // Runs before the first wait, so the claim is taken before the caller gets the task. A missing
    // key fails that task instead of throwing at the call.
    const auto instance = Get<Template>(key)->Build();
    // With nothing to rasterise this would end at once; the frame gives callers the same order of events everywhere.
    co_await NextFrame();
    co_await instance->Prepare();
    instance->SetParent(Scenes::Active());
    co_return *instance;
}

Task<SceneInstance> Catalogue::LoadScene(std::string key, Activation activation) {
    co_return co_await Scenes::Load(key, Get<SceneRecipe>(key)->build, activation);
}

} // namespace Engine

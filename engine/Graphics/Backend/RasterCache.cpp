#include "engine/Graphics/Backend/RasterCache.h"

#include "engine/Base/Clock.h"
#include "engine/Base/Log.h"
#include "engine/Device/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

/// Pictures too large for the atlas may fill this many screens, or more while more than that is on show.
constexpr std::size_t ScreensOfLargePictures = 7;

constexpr int SmallestAtlasSide = 2048;
constexpr int LargestAtlasSide = 8192;
constexpr int AtlasSideStep = 768;

/// A picture holds still when its scale changes by less than this part from one frame to the next.
constexpr float StillTolerance = 0.001f;

Sharpness SharpnessOf(const Quad& quad) {
    return {quad, Screen::Current().height};
}

int AtlasSideFor(int screenHeight) {
    const auto side = static_cast<int>(2 * static_cast<float>(screenHeight) * Sharpness::Oversampling(screenHeight));
    return std::clamp((side + AtlasSideStep / 2) / AtlasSideStep * AtlasSideStep, SmallestAtlasSide, LargestAtlasSide);
}

} // namespace

RasterCache::RasterCache(SDL_Renderer& renderer) : renderer(renderer) {
    FitAtlasToScreen();
}

void RasterCache::BeginFrame() {
    ++frame;
    lastMakeshifts = std::exchange(makeshifts, {});
    // A text that has changed leaves a picture behind that nobody can show again.
    std::erase_if(entries, [this](const auto& item) {
        return std::cmp_equal(item.second.picture.use_count(), entries.count(item.first));
    });
    FitAtlasToScreen();
    CollectOrders();
}

const Patch& RasterCache::Find(const Quad& quad) {
    const Sharpness sharpness = SharpnessOf(quad);
    Entry* entry = Nearest(quad, sharpness);
    if (!entry || !(sharpness.IsMetBy(entry->density) || MakesDo(*entry, sharpness))) {
        const auto& picture = quad.sprite.Source();
        entry = &Add(picture, sharpness.Ideal(), [&] { return Raster::Of(*picture, sharpness.Ideal()); });
    }
    entry->lastUse = frame;
    return entry->patch;
}

void RasterCache::Request(const Quad& quad) {
    const Sharpness sharpness = SharpnessOf(quad);
    const auto& picture = quad.sprite.Source();
    if (Entry* entry = Nearest(quad, sharpness); entry && sharpness.IsMetBy(entry->density))
        entry->lastUse = frame;
    else if (picture->CanDrawOnAnyThread() && !IsOrdered(quad))
        orders.push_back({picture, sharpness.Ideal(), workers.Rasterise(picture, sharpness.Ideal())});
}

bool RasterCache::IsAwaited(const Quad& quad) {
    CollectOrders();
    return IsOrdered(quad);
}

RasterCache::Usage RasterCache::CurrentUsage() const {
    return {rastersMade, PixelsOutsideAtlas() + static_cast<std::size_t>(atlas->Side()) * atlas->Side()};
}

/// The entry that meets the need or, failing that, the finest.
RasterCache::Entry* RasterCache::Nearest(const Quad& quad, const Sharpness& sharpness) {
    Entry* finest = nullptr;
    for (auto [item, end] = entries.equal_range(quad.sprite.Source().get()); item != end; ++item) {
        Entry& entry = item->second;
        if (sharpness.IsMetBy(entry.density))
            return &entry;
        if (!finest || entry.density > finest->density)
            finest = &entry;
    }
    return finest;
}

bool RasterCache::MakesDo(const Entry& entry, const Sharpness& sharpness) {
    const bool holdsStill = std::ranges::any_of(lastMakeshifts, [&](const Makeshift& last) {
        return last.picture == entry.picture.get() &&
               std::abs(last.idealDensity / sharpness.Ideal() - 1) < StillTolerance;
    });
    if (holdsStill || !sharpness.IsBearableAt(entry.density))
        return false;
    makeshifts.push_back({entry.picture.get(), sharpness.Ideal()});
    return true;
}

bool RasterCache::IsOrdered(const Quad& quad) const {
    return std::ranges::any_of(orders, [&](const Order& order) {
        return order.picture == quad.sprite.Source() && SharpnessOf(quad).IsMetBy(order.density);
    });
}

void RasterCache::CollectOrders() {
    for (Order& order : orders)
        if (order.raster.wait_for(0s) == std::future_status::ready)
            Add(order.picture, order.density, [&] { return order.raster.get(); });
    orders.remove_if([](const Order& order) { return !order.raster.valid(); });
}

/// A picture that cannot be drawn is kept as a blank, so that its error is not logged in every frame.
RasterCache::Entry& RasterCache::Add(std::shared_ptr<const Picture> picture, float density,
                                     const std::function<Raster()>& rasterise) {
    Patch patch;
    Log::Guarded([&] { patch = Upload(rasterise()); });
    ++rastersMade;
    const Picture* key = picture.get();
    return entries.emplace(key, Entry{std::move(picture), density, std::move(patch), frame})->second;
}

Patch RasterCache::Upload(const Raster& raster) {
    if (raster.pixels.empty())
        return {};
    while (atlas->Suits(raster)) {
        if (std::optional<Patch> patch = atlas->Upload(raster))
            return std::move(*patch);
        if (!EvictOldest(true))
            break;
    }
    const std::size_t limit = ScreensOfLargePictures * Screen::Current().width * Screen::Current().height;
    while (PixelsOutsideAtlas() + raster.pixels.size() > limit && EvictOldest(false)) {
    }
    return UploadAlone(renderer, raster);
}

/// Spares what this frame and the last one show, as the frame in the making is likely to need it.
bool RasterCache::EvictOldest(bool fromAtlas) {
    const auto age = [&](const Entries::value_type& item) {
        return item.second.patch.isInAtlas == fromAtlas ? frame - item.second.lastUse : 0;
    };
    const auto oldest = std::ranges::max_element(entries, {}, age);
    if (oldest == entries.end() || age(*oldest) <= 1)
        return false;
    entries.erase(oldest);
    return true;
}

std::size_t RasterCache::PixelsOutsideAtlas() const {
    std::size_t count = 0;
    for (const auto& [picture, entry] : entries)
        count += entry.patch.isInAtlas ? 0 : entry.patch.pixelCount;
    return count;
}

void RasterCache::FitAtlasToScreen() {
    const int side = AtlasSideFor(Screen::Current().height);
    if (atlas && atlas->Side() == side)
        return;
    std::erase_if(entries, [](const auto& item) { return item.second.patch.isInAtlas; });
    atlas.emplace(renderer, side);
}

} // namespace Engine

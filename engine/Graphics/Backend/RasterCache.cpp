#include "engine/Graphics/Backend/RasterCache.h"

#include "engine/Base/Clock.h"
#include "engine/Base/Log.h"
#include "engine/Device/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

// Pictures too large for the atlas are measured in screens. A loading scene brings all that it might show, so there is
// room for more at first; what then stays unseen for some seconds is trimmed further.
constexpr std::size_t ScreensAtMost = 9;
constexpr std::size_t ScreensAtRest = 3;
constexpr std::uint64_t FramesUntilRest = 300;

/// What the last frame showed is never evicted, as the frame in the making is likely to need it.
constexpr std::uint64_t FramesSpared = 1;

constexpr std::size_t PixelsCollectedAFrame = 1'000'000;

constexpr int SmallestAtlasSide = 2048;
constexpr int LargestAtlasSide = 8192;
constexpr int AtlasSideStep = 1024;

/// A picture holds still when its scale changes by less than this part from one frame to the next.
constexpr float StillTolerance = 0.001f;

Sharpness SharpnessOf(const Quad& quad) {
    return {quad, Screen::Current().height};
}

int AtlasSideFor(int screenHeight) {
    const auto side = static_cast<int>(2 * static_cast<float>(screenHeight) * Sharpness::Oversampling(screenHeight));
    return std::clamp(side / AtlasSideStep * AtlasSideStep, SmallestAtlasSide, LargestAtlasSide);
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
    TrimLargePictures(ScreensAtRest, FramesUntilRest);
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
    else if (picture->CanDrawOnAnyThread() && !IsAwaited(quad))
        orders.push_back({picture, sharpness.Ideal(), workers.Rasterise(picture, sharpness.Ideal())});
}

bool RasterCache::IsAwaited(const Quad& quad) const {
    return std::ranges::any_of(orders, [&](const Order& order) {
        return order.picture == quad.sprite.Source() && SharpnessOf(quad).IsMetBy(order.density);
    });
}

void RasterCache::Collect() {
    std::size_t pixelCount = 0;
    for (Order& order : orders)
        if (pixelCount < PixelsCollectedAFrame && order.raster.wait_for(0s) == std::future_status::ready)
            pixelCount += Add(order.picture, order.density, [&] { return order.raster.get(); }).patch.pixelCount;
    orders.remove_if([](const Order& order) { return !order.raster.valid(); });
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
        if (!EvictOldest(true, FramesSpared))
            break;
    }
    TrimLargePictures(ScreensAtMost, FramesSpared);
    return UploadAlone(renderer, raster);
}

void RasterCache::TrimLargePictures(std::size_t screens, std::uint64_t framesUnseen) {
    const std::size_t limit = screens * Screen::Current().width * Screen::Current().height;
    while (PixelsOutsideAtlas() > limit && EvictOldest(false, framesUnseen)) {
    }
}

bool RasterCache::EvictOldest(bool fromAtlas, std::uint64_t framesUnseen) {
    const auto age = [&](const Entries::value_type& item) {
        return item.second.patch.isInAtlas == fromAtlas ? frame - item.second.lastUse : 0;
    };
    const auto oldest = std::ranges::max_element(entries, {}, age);
    if (oldest == entries.end() || age(*oldest) <= framesUnseen)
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

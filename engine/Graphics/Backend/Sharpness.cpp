#include "engine/Graphics/Backend/Sharpness.h"

#include "engine/Graphics/Picture.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float GreatestOversampling = 1.6f;
constexpr float FineScreenHeight = 1728;

/// Oversampling never takes a picture beyond this many pixels: backdrops would fill the memory.
constexpr float OversampledPixelLimit = 600'000;

constexpr float LongestRasterSide = 8000;
constexpr float RasterPixelLimit = 24'000'000;

// Densities, as parts of the ideal one or of the scale at which the picture is shown.
constexpr float SoftBelowIdeal = 0.75f;
constexpr float SoftBelowShown = 0.97f;
constexpr float BlurredBelowShown = 0.6f;
constexpr float JaggedAboveShown = 2.5f;

} // namespace

Sharpness::Sharpness(const Quad& quad, int screenHeight) {
    const Vector2 size = glm::max(quad.sprite.Source()->Extent().Size(), 1.0f);
    const auto densityFor = [size](float pixels) { return std::sqrt(pixels / (size.x * size.y)); };
    const float greatest = std::min(LongestRasterSide / std::max(size.x, size.y), densityFor(RasterPixelLimit));
    shown = std::min(quad.Scale(), greatest);
    ideal = std::clamp(densityFor(OversampledPixelLimit), shown, shown * Oversampling(screenHeight));
    ideal = std::min(ideal, greatest);
}

float Sharpness::Oversampling(int screenHeight) {
    return std::clamp(FineScreenHeight / static_cast<float>(screenHeight), 1.0f, GreatestOversampling);
}

bool Sharpness::IsMetBy(float density) const {
    return density >= std::max(ideal * SoftBelowIdeal, shown * SoftBelowShown) && density <= shown * JaggedAboveShown;
}

bool Sharpness::IsBearableAt(float density) const {
    return density >= shown * BlurredBelowShown;
}

} // namespace Engine

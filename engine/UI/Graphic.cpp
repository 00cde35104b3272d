/*
 * Draws a tinted graphic where it shows, and keeps its fades and measured sizes. A fade stores
 * only its ends and start time; the present colour is worked out whenever it is asked for, so no
 * update is needed.
 */
#include "engine/UI/Graphic.h"

#include "engine/Graphics/Preparation.h"
#include "engine/UI/Canvas.h"

#include <algorithm>

namespace Engine::UI {

void Graphic::CrossFadeColor(Color target, Seconds duration) {
    // Read before the other fields change, so a fade that interrupts another starts from the
    // colour now on screen.
    fadeFrom = FadeColor();
    fadeTo = target;
    fadeDuration = duration;
    fadeStart = Time::Now(TimeMode::Unscaled);
}

Color Graphic::FadeColor() const {
    // Also keeps the division below from a zero duration.
    if (fadeDuration <= 0s)
        return fadeTo;
    const auto progress = static_cast<float>((Time::Now(TimeMode::Unscaled) - fadeStart) / fadeDuration);
    return progress < 1 ? Lerp(fadeFrom, fadeTo, progress) : fadeTo;
}

Vector2 Graphic::PreferredSize(std::optional<float> width) const {
    // One layout asks at up to this many widths, and a window that is being resized at ever new ones.
    constexpr std::size_t MeasurementsKept = 3;
    if (const auto known = std::ranges::find(measurements, width, &Measurement::width); known != measurements.end())
        return known->size;
    const Vector2 size = Measure(width);
    // The oldest measurement makes way. No width at all is a key of its own.
    if (measurements.size() == MeasurementsKept)
        measurements.erase(measurements.begin());
    measurements.push_back({width, size});
    return size;
}

void Graphic::ContentChanged() {
    // No layout can depend on a size that nobody has asked for.
    if (!measurements.empty())
        InvalidateLayout();
    // Until somebody measures again, further changes do not invalidate the layout.
    measurements.clear();
}

Task<> Graphic::Prepare() {
    if (!IsRasterising())
        return Task<>::Completed();
    DrawList list;
    // A trial drawing at the canvas scale, whose list goes to `Rasterise` instead of the screen.
    Draw(list, Rectangle().GetRect(), Affine::From(Vector2(0), 0, Vector2(Canvas::ScaleFactor())), Color{});
    return Rasterise(std::move(list));
}

void Graphic::Render(DrawList& list, const Placement& placement) const {
    const Rect shown = placement.toScreen.Bounds(DrawnArea(placement.rect)).Intersection(placement.clip);
    const Color tint = Tint() * Color{.a = placement.alpha};
    if (shown.min.x <= shown.max.x && shown.min.y <= shown.max.y && tint.a > 0)
        Draw(list, placement.rect, placement.toScreen, tint);
}

} // namespace Engine::UI

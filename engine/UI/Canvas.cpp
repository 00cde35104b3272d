/*
 * Derives canvas units from the screen's pixels, and gives what is placed under a canvas its
 * sorting order and the whole screen as its clip.
 */
#include "engine/UI/Canvas.h"

#include "engine/Device/Screen.h"
#include "engine/UI/Surface.h"

namespace Engine::UI {
namespace {

constexpr Vector2 SmallestCanvas{1440, 1080};

} // namespace

Canvas::Canvas(int sortingOrder) : sortingOrder(sortingOrder) {
    // The first canvas brings about what draws them all.
    Surface::Current();
}

Vector2 Canvas::Size() {
    return Screen::Current().Size() / ScaleFactor();
}

// The smaller ratio wins: 1080 x 1920 pixels give min(0.75, 1.78), so the canvas is 1440 x 2560.
float Canvas::ScaleFactor() {
    const Vector2 scale = glm::max(Screen::Current().Size(), 1.0f) / SmallestCanvas;
    return std::min(scale.x, scale.y);
}

void Canvas::Adjust(Placement& placement) const {
    placement.sortingOrder = sortingOrder;
    placement.clip = {Vector2(0), Screen::Current().Size()};
}

} // namespace Engine::UI

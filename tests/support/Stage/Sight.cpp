/*
 * Works out what a player can see and touch from the surface's elements and their placements.
 * `VisibleGraphics` is the base for the searches by visibility, name and text. `PointOn` picks the
 * pixel to touch, and `Obstacle` combines both with the pointer router's answer for that pixel.
 * Nothing is kept between calls, so results hold only until the interface changes.
 */
#include "tests/support/Stage/Sight.h"

#include "engine/Device/Screen.h"
#include "engine/Input/PointerRouter.h"
#include "engine/UI/Controls/Selectable.h"
#include "engine/UI/Image.h"
#include "engine/UI/Surface.h"
#include "engine/UI/TextGraphic.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace Testing {

using namespace Engine;

namespace {

constexpr float FaintestAlpha = 0.02f;

// Climbs the parents until it meets the ancestor. Past the top the object is null, which gives
// false.
bool IsAtOrBelow(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsAtOrBelow(object->Parent(), ancestor));
}

// Only an image without a sprite, or one in `Cover` mode, can count. What shows of it must match
// the screen's size to within a pixel, and the two alphas must multiply to at least 1, so a tint
// of 0.9 hides nothing behind a placement of 1.
bool IsOpaqueBackdrop(const UI::Graphic& graphic, const UI::Placement& placement) {
    const auto* image = dynamic_cast<const UI::Image*>(&graphic);
    const bool isSolid = image && (!image->GetSprite() || image->mode == UI::ImageMode::Cover);
    const bool fillsScreen = glm::distance(placement.Shown().Size(), Screen::Current().Size()) < 1;
    return isSolid && fillsScreen && graphic.Tint().a * placement.alpha >= 1;
}

} // namespace

std::string PathOf(Target target) {
    SceneObject* parent = target.object.Parent();
    return parent ? PathOf(*parent) + "/" + target.object.name : target.object.name;
}

std::vector<UI::Graphic*> VisibleGraphics() {
    std::vector<UI::Graphic*> visible;
    UI::Surface::Current().Visit([&](UI::Element& element, const UI::Placement& placement) {
        auto* graphic = dynamic_cast<UI::Graphic*>(&element);
        if (!graphic || placement.Shown().IsEmpty() || graphic->Tint().a * placement.alpha < FaintestAlpha)
            return;
        // Clearing before adding drops what lies behind but keeps the backdrop itself. This relies
        // on `Visit` going from back to front.
        if (IsOpaqueBackdrop(*graphic, placement))
            visible.clear();
        visible.push_back(graphic);
    });
    return visible;
}

bool IsVisible(Target target) {
    return std::ranges::any_of(
        VisibleGraphics(), [&](const UI::Graphic* graphic) { return IsAtOrBelow(&graphic->Owner(), target.object); });
}

SceneObject* FindVisible(std::string_view name) {
    const std::vector<UI::Graphic*> visible = VisibleGraphics();
    // The foremost graphic with a match decides, and the climb from it finds the nearest object of
    // that name. That object needs no graphic of its own.
    for (const UI::Graphic* graphic : std::views::reverse(visible))
        for (SceneObject* object = &graphic->Owner(); object; object = object->Parent())
            if (object->name == name)
                return object;
    return nullptr;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UI::Graphic* graphic : VisibleGraphics())
        if (const auto* label = dynamic_cast<const UI::TextGraphic*>(graphic); label && !label->Text().empty())
            texts.push_back(label->Text());
    return texts;
}

std::optional<Vector2> PointOn(Target target) {
    std::optional<Vector2> point;
    UI::Surface::Current().Visit([&](const UI::Element& element, const UI::Placement& placement) {
        // The first element in visiting order that shows gives the point, so a target without an
        // element of its own borrows one from below it.
        if (!point && IsAtOrBelow(&element.Owner(), target.object) && !placement.Shown().IsEmpty())
            point = placement.Shown().Center();
    });
    return point;
}

std::optional<std::string> Obstacle(Target target) {
    const std::optional<Vector2> point = PointOn(target);
    // Both tests are needed: an element whose graphic is clear still has a point but is not
    // visible.
    if (!point || !IsVisible(target))
        return "it is hidden";

    // A part of a control, such as its label, stands for the control.
    const auto* control = target.object.FindInParents<UI::Selectable>();
    SceneObject* found = PointerRouter::Current().ObjectAt(*point);
    if (!found)
        return "it does not take the pointer";
    if (!IsAtOrBelow(found, control ? control->Owner() : target.object))
        return fmt::format("it is covered by '{}'", PathOf(*found));
    // The hit may lie inside the control and yet belong to another control nested in it, which
    // would take the press.
    if (control && PointerRouter::Current().PressTargetAt(*point) != &control->Owner())
        return fmt::format("its part '{}' takes the press", PathOf(*found));
    // Asked of what was hit rather than of the target, since a target that is no control may
    // contain one.
    if (const auto* pressed = found->FindInParents<UI::Selectable>(); pressed && !pressed->CanBeUsed())
        return "it is disabled";
    return std::nullopt;
}

} // namespace Testing

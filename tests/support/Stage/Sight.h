#pragma once

#include "engine/UI/Graphic.h"

// What a player would make of the interface as it stands.
namespace Testing {

/// An object, however a test has hold of it.
struct Target {
    Target(Engine::SceneObject& object) : object(object) {}
    Target(const Engine::Component& component) : object(component.Owner()) {}

    template <class T>
    Target(const Engine::Ref<T>& reference) : Target(*reference) {}

    Engine::SceneObject& object;
};

/// The names from the top of its scene down, as in "Home/Tiles/Addition".
std::string PathOf(Target target);

/// From back to front, the graphics that are on the screen, and not clear, masked away or behind an opaque backdrop.
std::vector<Engine::UI::Graphic*> VisibleGraphics();

/// Whether a graphic at or below the object is visible.
bool IsVisible(Target target);

/// The foremost visible object of this name, or null.
Engine::SceneObject* FindVisible(std::string_view name);

/// The texts of the visible labels and math labels, from back to front.
std::vector<std::string> VisibleTexts();

/// The middle of what shows of the object's rectangle, in screen pixels. Nothing if none of it shows.
std::optional<Engine::Vector2> PointOn(Target target);

/// Why a tap cannot use the object (it is hidden, covered or disabled), or nothing if it can.
std::optional<std::string> Obstacle(Target target);

inline bool IsReachable(Target target) {
    return !Obstacle(target);
}

} // namespace Testing

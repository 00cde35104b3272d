#pragma once

#include "engine/UI/Canvas.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Stage/Hand.h"

namespace Testing {

/// A scene test with a player in front of it: see `Hand` for what they can do, and Sight.h for what they see.
class Stage : public SceneTest, public Hand {
public:
    Stage() : Hand([this] { Step(); }) {}

    /// Builds an interface on a canvas of its own, and runs the frame in which it starts.
    Engine::SceneObject& Show(const Engine::Builder& build, int sortingOrder = 0) const {
        Engine::SceneObject& canvas = Spawn(
            [&](Engine::SceneObject& root) {
                root.Add<Engine::UI::Canvas>(sortingOrder);
                build(root);
            },
            "Canvas");
        Step();
        return canvas;
    }
};

} // namespace Testing

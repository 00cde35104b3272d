#pragma once

#include "engine/Timeline/TimelinePlayer.h"
#include "tests/support/Scene/SceneTest.h"

namespace Testing {

/// An object with a player whose head is moved by hand.
class TrackTest : public SceneTest {
public:
    void Seek(Engine::Seconds time) {
        player.SetCurrentTime(time);
        player.Evaluate();
    }

    Engine::SceneObject& object = Engine::Scenes::Active().AddChild("Object");
    Engine::TimelinePlayer& player = object.Add<Engine::TimelinePlayer>();
};

} // namespace Testing

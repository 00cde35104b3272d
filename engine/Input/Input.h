#pragma once

#include "engine/Async/FrameLoop.h"
#include "engine/Base/Signal.h"
#include "engine/Input/InputEvent.h"

#include <optional>
#include <vector>

namespace Engine {

/// What the player does with pointers and keys. The window pushes events as they come; without one, a test does.
class Input {
public:
    static Input& Current();

    /// Queues an event for the next frame.
    void Push(InputEvent event);

    /// Every event, in the `Input` phase of the frame.
    const Signal<InputEvent>& Received() const { return received; }

    /// Whether the key went down in this frame. Repeats do not count.
    bool WentDown(Key key) const;

    /// Whether the primary pointer, the mouse or the first finger, went down in this frame.
    bool PointerWentDown() const { return pointerWentDown; }

    /// True while a text field takes the keyboard, so that the window can offer one on the screen.
    bool wantsText = false;

private:
    void Dispatch();
    void Track(const PointerInput& pointer);
    void Track(const KeyInput& key);

    std::vector<InputEvent> queue;
    Signal<InputEvent> received;
    std::vector<Key> keysThatWentDown;
    std::optional<int> heldPointerId;
    bool pointerWentDown = false;
    Subscription ticking = FrameLoop::On(Phase::Input, [this] { Dispatch(); });
};

} // namespace Engine

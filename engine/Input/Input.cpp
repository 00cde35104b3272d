/*
 * Collects events between frames and hands them out in one go in the `Input` phase. Each event
 * first updates the state that the queries read, and then goes to the subscribers.
 */
#include "engine/Input/Input.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"

#include <algorithm>

namespace Engine {

Input& Input::Current() {
    return ProcessWide<Input>();
}

void Input::Push(InputEvent event) {
    queue.push_back(std::move(event));
}

void Input::Dispatch() {
    pointerWentDown = false;
    keysThatWentDown.clear();
    // Taking the queue out first means that an event pushed by a subscriber waits for the next
    // frame, and does not disturb this loop.
    for (const InputEvent& event : std::exchange(queue, {})) {
        if (const auto* pointer = std::get_if<PointerInput>(&event))
            Track(*pointer);
        else if (const auto* key = std::get_if<KeyInput>(&event))
            Track(*key);
        Log::Guarded([&] { received.Emit(event); });
    }
}

bool Input::WentDown(Key key) const {
    return std::ranges::count(keysThatWentDown, key) > 0;
}

void Input::Track(const PointerInput& pointer) {
    // While one pointer is held, others are ignored: a second finger neither counts as a press nor
    // ends the first.
    if (heldPointerId && heldPointerId != pointer.pointerId)
        return;
    if (pointer.action == PointerAction::Down) {
        heldPointerId = pointer.pointerId;
        pointerWentDown = true;
    } else if (pointer.action != PointerAction::Move) {
        heldPointerId.reset();
    }
}

void Input::Track(const KeyInput& key) {
    if (!key.isRepeat)
        keysThatWentDown.push_back(key.key);
}

} // namespace Engine

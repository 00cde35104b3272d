#include "engine/Base/Signal.h"

#include "engine/Base/ScopeExit.h"

namespace Engine::Detail {

Subscription ListenerList::Add(Listener listener) {
    slots.push_back(std::make_shared<Slot>(std::move(listener)));
    return Subscription([weakList = weak_from_this(), weakSlot = std::weak_ptr(slots.back())] {
        const auto list = weakList.lock();
        const auto slot = weakSlot.lock();
        if (!list || !slot)
            return;
        slot->isConnected = false;
        list->needsSweep = true;
        list->Sweep();
    });
}

void ListenerList::Call(const void* arguments) {
    ++callDepth;
    const ScopeExit leave([this] {
        --callDepth;
        Sweep();
    });
    // NOLINTNEXTLINE(modernize-loop-convert): a listener may add slots, which would invalidate iterators.
    for (std::size_t index = 0, count = slots.size(); index < count; ++index)
        if (const Slot& slot = *slots[index]; slot.isConnected)
            slot.listener(arguments);
}

void ListenerList::Clear() {
    for (const auto& slot : slots)
        slot->isConnected = false;
    needsSweep = true;
    Sweep();
}

void ListenerList::Sweep() {
    if (callDepth > 0 || !std::exchange(needsSweep, false))
        return;
    // What a listener captured may unsubscribe others as it dies, so the list is put in order before any of them do.
    const auto before = slots;
    std::erase_if(slots, [](const auto& slot) { return !slot->isConnected; });
}

} // namespace Engine::Detail

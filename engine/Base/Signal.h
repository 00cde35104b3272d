#pragma once

#include "engine/Base/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {

/// The bookkeeping of a `Signal`, which does not depend on its arguments.
class ListenerList : public std::enable_shared_from_this<ListenerList> {
public:
    using Listener = std::function<void(const void* arguments)>;

    Subscription Add(Listener listener);
    void Call(const void* arguments);
    void Clear();
    bool IsEmpty() const { return slots.empty(); }

private:
    struct Slot {
        Listener listener;
        bool isConnected = true;
    };

    void Sweep();

    std::vector<std::shared_ptr<Slot>> slots;
    int callDepth = 0;
    bool needsSweep = false;
};

} // namespace Detail

/// An event. Listeners are called in the order in which they subscribed, and an error in one reaches the emitter.
///
/// A listener may do anything: one that is unsubscribed during an emission is not called again, one that is subscribed
/// during it waits for the next, and the signal itself may be destroyed. Hand out a const reference to let others
/// listen but not emit.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    Subscription Subscribe(std::function<void(const Args&...)> listener) const {
        if (!listeners)
            listeners = std::make_shared<Detail::ListenerList>();
        return listeners->Add([listener = std::move(listener)](const void* arguments) {
            std::apply(listener, *static_cast<const Arguments*>(arguments));
        });
    }

    void Emit(const Args&... values) {
        const Arguments arguments(values...);
        if (const auto list = listeners)
            list->Call(&arguments);
    }

    /// Drops every listener.
    void Clear() {
        if (const auto list = std::exchange(listeners, nullptr))
            list->Clear();
    }

    bool HasListeners() const { return listeners && !listeners->IsEmpty(); }

private:
    using Arguments = std::tuple<const Args&...>;

    mutable std::shared_ptr<Detail::ListenerList> listeners;
};

} // namespace Engine

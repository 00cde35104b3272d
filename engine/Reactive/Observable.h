#pragma once

#include "engine/Base/Signal.h"

#include <functional>
#include <type_traits>

namespace Engine {

/// The value of a stream that only says that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

/// A stream of values, as a value: it can be stored and transformed, and is safe to use after its source is gone.
template <class T>
class Observable {
public:
    explicit Observable(std::function<Subscription(Observer<T>)> subscribe) : subscribe(std::move(subscribe)) {}

    /// Completes at once, without a value.
    static Observable Empty() {
        return Observable([](const Observer<T>& observer) {
            observer.onCompleted();
            return Subscription();
        });
    }

    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = [] {}) const {
        return subscribe({std::move(onNext), std::move(onCompleted)});
    }

    /// The values that pass the test. Each subscriber gets its own copy of the test, which may therefore keep state.
    Observable Where(std::function<bool(const T&)> passes) const {
        return Observable([source = *this, passes](const Observer<T>& observer) {
            const auto filter = [passes, onNext = observer.onNext](const T& value) {
                if (passes(value))
                    onNext(value);
            };
            return source.Subscribe(filter, observer.onCompleted);
        });
    }

    template <class Map, class U = std::decay_t<std::invoke_result_t<Map, const T&>>>
    Observable<U> Select(Map map) const {
        return Observable<U>([source = *this, map](const Observer<U>& observer) {
            const auto forward = [map, onNext = observer.onNext](const T& value) { onNext(std::invoke(map, value)); };
            return source.Subscribe(forward, observer.onCompleted);
        });
    }

    Observable Skip(int count) const {
        return Where([count, seen = 0LL](const T&) mutable { return ++seen > count; });
    }

private:
    std::function<Subscription(Observer<T>)> subscribe;
};

} // namespace Engine

#pragma once

#include "engine/Reactive/Subject.h"

#include <memory>

namespace Engine {

/// A value that tells its subscribers when it changes. A const reference is its read-only form.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T value) : state(std::make_shared<State>(std::move(value))) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

    const T& Value() const { return state->value; }

    /// A value equal to the current one is ignored: the current one stays and nobody is told.
    void SetValue(T value) {
        if (value == state->value)
            return;
        state->value = value;
        state->changed.OnNext(value);
    }

    /// Completes the subscribers. The value can still be set, but nobody is told.
    void Dispose() { state->changed.OnCompleted(); }

    /// Calls back with the current value at once, and then with every change.
    Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr(state)](Observer<T> observer) {
            const auto state = weak.lock();
            if (!state)
                return Observable<T>::Empty().Subscribe(observer.onNext, observer.onCompleted);
            observer.onNext(T(state->value));
            return state->changed.AsObservable().Subscribe(std::move(observer.onNext), std::move(observer.onCompleted));
        });
    }

private:
    struct State {
        T value;
        Subject<T> changed;
    };

    std::shared_ptr<State> state;
};

} // namespace Engine

#pragma once

#include "engine/Reactive/Observable.h"

#include <memory>

namespace Engine {

/// The source of a stream. Subscribers get the values that come after they subscribed.
template <class T = Unit>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { state->next.Emit(value); }

    /// Ends the stream, for later subscribers too. Destroying the subject ends it without telling anyone.
    void OnCompleted() {
        const auto kept = state;
        kept->isCompleted = true;
        kept->next.Clear();
        kept->completed.Emit();
        kept->completed.Clear();
    }

    Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr(state)](Observer<T> observer) {
            const auto state = weak.lock();
            if (state && !state->isCompleted)
                return state->Add(std::move(observer));
            observer.onCompleted();
            return Subscription();
        });
    }

private:
    struct State {
        Subscription Add(Observer<T> observer) const {
            CompositeDisposable both;
            both.Add(next.Subscribe(std::move(observer.onNext)));
            both.Add(completed.Subscribe(std::move(observer.onCompleted)));
            return std::move(both).AsOne();
        }

        Signal<T> next;
        Signal<> completed;
        bool isCompleted = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Engine

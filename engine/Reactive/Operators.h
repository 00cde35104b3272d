#pragma once

#include "engine/Async/CompletionSource.h"
#include "engine/Base/Clock.h"
#include "engine/Reactive/Observable.h"

#include <optional>
#include <vector>

namespace Engine {

/// Ticks once every period of game time, first one period after the subscription.
Observable<Unit> Interval(Seconds period);

/// The latest value of every stream, whenever one of them gives a value and all have given one.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> streams) {
    return Observable<std::vector<T>>([streams = std::move(streams)](const Observer<std::vector<T>>& observer) {
        const auto latest = std::make_shared<std::vector<std::optional<T>>>(streams.size());
        const auto publish = [latest, onNext = observer.onNext] {
            std::vector<T> values;
            for (const std::optional<T>& value : *latest)
                if (value)
                    values.push_back(*value);
            if (values.size() == latest->size())
                onNext(values);
        };
        CompositeDisposable all;
        for (std::size_t index = 0; index < streams.size(); ++index)
            all.Add(streams[index].Subscribe([latest, publish, index](const T& value) {
                (*latest)[index] = value;
                publish();
            }));
        return std::move(all).AsOne();
    });
}

/// The stream's first value. The task is cancelled if the stream completes without one.
template <class T>
Task<T> First(const Observable<T>& stream, const CancellationToken& token = {}) {
    const CompletionSource<T> first(token);
    first.Hold(
        stream.Subscribe([first](const T& value) { first.TrySetResult(value); }, [first] { first.TrySetCancelled(); }));
    return first.GetTask();
}

} // namespace Engine

#pragma once

#include "core/Prelude.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/Reactive/ReactiveProperty.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Vastrum::Infrastructure::Extensions {

namespace ReactivePropertyExtensions {

template <class T>
ReactiveProperty<T> ToReactiveProperty(T initialValue) {
    return ReactiveProperty<T>(std::move(initialValue));
}

} // namespace ReactivePropertyExtensions

/// These give a value whenever one of the streams does, once all of them have.
namespace Observables {

Observable<bool> AreAllTrue(std::vector<Observable<bool>> streams);
Observable<bool> CombineLatestValuesAreAllFalse(std::vector<Observable<bool>> streams);

} // namespace Observables

namespace ReactiveTriggers {

/// The presses on the component's object. For a component that is missing or destroyed, the stream is empty.
Observable<PointerEvent> OnPointerDownAsObservable(const Ref<Component>& component);

/// The same for clicks.
Observable<PointerEvent> OnPointerClickAsObservable(const Ref<Component>& component);

} // namespace ReactiveTriggers
} // namespace Vastrum::Infrastructure::Extensions

/*
 * Builds observables from flag streams and from pointer input. The two flag checks share
 * `AllLatestAre` and differ in the wanted value; the two pointer functions share `TriggerBeside`
 * and differ in the event they expose.
 */
#include "Infrastructure/Runtime/Extensions/ReactiveExtensions.h"

#include "core/System/Scene/SceneObjectExtensions.h"
#include "engine/Input/Triggers.h"
#include "engine/Reactive/Operators.h"

#include <algorithm>

namespace Vastrum::Infrastructure::Extensions {
namespace {

Observable<bool> AllLatestAre(bool wanted, std::vector<Observable<bool>> streams) {
    return CombineLatest(std::move(streams)).Select([wanted](const std::vector<bool>& latest) {
        // Counts the values that differ from the wanted one. With `wanted` false, the values
        // false, true, false hold one such value, so the result is false.
        return std::ranges::count(latest, !wanted) == 0;
    });
}

PointerTrigger& TriggerBeside(const Component& component) {
    // May add a component to the object as a side effect; presses and clicks both come from a
    // `PointerTrigger` there.
    return Ondrel::Core::SceneObjectExtensions::GetOrAddComponent<PointerTrigger>(component.Owner());
}

} // namespace

Observable<bool> Observables::AreAllTrue(std::vector<Observable<bool>> streams) {
    return AllLatestAre(true, std::move(streams));
}

Observable<bool> Observables::CombineLatestValuesAreAllFalse(std::vector<Observable<bool>> streams) {
    return AllLatestAre(false, std::move(streams));
}

Observable<PointerEvent> ReactiveTriggers::OnPointerDownAsObservable(const Ref<Component>& component) {
    // An empty handle yields an empty stream, so a caller can subscribe without checking it first.
    return component ? TriggerBeside(*component).Presses() : Observable<PointerEvent>::Empty();
}

Observable<PointerEvent> ReactiveTriggers::OnPointerClickAsObservable(const Ref<Component>& component) {
    return component ? TriggerBeside(*component).Clicks() : Observable<PointerEvent>::Empty();
}

} // namespace Vastrum::Infrastructure::Extensions

/*
 * While active, checks a skeleton's events against a set of names and gives the target one fixed
 * state on a match. The set is built at creation, so later changes to eventNames go unheard.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/BindSkeletonEventToActiveState.h"

namespace Vastrum::Infrastructure::SkeletonExtensions {

Task<> BindSkeletonEventToActiveState::OnActivate() {
    if (skeletonAnimation)
        listening = skeletonAnimation->GetState().EventFired().Subscribe(
            [this](const auto&, const SkeletonEvent& event) { OnSkeletonEvent(event); });
    co_return;
}

void BindSkeletonEventToActiveState::OnSkeletonEvent(const SkeletonEvent& event) const {
    if (eventNamesHashSet.contains(event.name))
        target->SetActive(activate);
}

} // namespace Vastrum::Infrastructure::SkeletonExtensions

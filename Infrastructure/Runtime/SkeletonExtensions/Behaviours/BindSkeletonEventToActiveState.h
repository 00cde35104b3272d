#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

#include <unordered_set>

namespace Vastrum::Infrastructure::SkeletonExtensions {

/// Switches an object on or off when a skeleton fires one of the named events.
class BindSkeletonEventToActiveState : public Ondrel::Core::BaseComponent {
public:
    Ref<SceneObject> target;
    Ref<SkeletonAnimation> skeletonAnimation;
    bool activate = false;
    std::vector<std::string> eventNames;

protected:
    void OnCreated() override { eventNamesHashSet = {eventNames.begin(), eventNames.end()}; }
    Task<> OnActivate() override;
    void OnDeactivate() override { listening.Dispose(); }

private:
    void OnSkeletonEvent(const SkeletonEvent& event) const;

    std::unordered_set<std::string> eventNamesHashSet;
    Subscription listening;
};

} // namespace Vastrum::Infrastructure::SkeletonExtensions

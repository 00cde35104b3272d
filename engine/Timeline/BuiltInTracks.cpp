/*
 * Puts the weights and progress just computed for this frame into effect on the bound scene
 * object; without one, neither mixer does anything.
 */
#include "engine/Timeline/BuiltInTracks.h"

#include <algorithm>

namespace Engine {

void ActivationMixer::ProcessFrame(const TimelineBinding& binding) {
    if (const Ref<SceneObject> object = binding.As<SceneObject>())
        object->SetActive(std::ranges::any_of(Inputs(), [](const Input& input) { return input.weight > 0; }));
}

// Weight only admits a clip here: a half-faded one still applies its full pose.
void AnimationMixer::ProcessFrame(const TimelineBinding& binding) {
    const Ref<SceneObject> object = binding.As<SceneObject>();
    for (const Input& input : Inputs())
        if (object && input.weight > 0)
            input.settings.apply(*object, Eased(input.settings.ease, input.progress));
}

} // namespace Engine

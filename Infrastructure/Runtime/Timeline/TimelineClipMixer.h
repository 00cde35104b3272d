#pragma once

#include "core/Prelude.h"
#include "engine/Timeline/TimelineAsset.h"

namespace Vastrum::Timeline {

enum class ExecuteMode { ExecuteInEditMode, ExecuteInPlayMode, ExecuteAlways };

/// A mixer that writes to a `T`: the bound object, or that object's component. Without one it does nothing.
template <class T, class Settings>
class TimelineClipMixer : public TimelineMixer<Settings> {
protected:
    virtual void Mix(T& controller) = 0;

    /// A target that has been found is kept for as long as it lives.
    virtual TimelineBinding::Handle<T> GetController(const TimelineBinding& binding) const {
        return target ? target : binding.Find<T>();
    }

    /// The last frame's target; null if there was none, or if it has been destroyed since.
    const TimelineBinding::Handle<T>& GetTarget() const { return target; }

private:
    void ProcessFrame(const TimelineBinding& binding) final {
        target = GetController(binding);
        if (target)
            Mix(*target);
    }

    TimelineBinding::Handle<T> target;
};

} // namespace Vastrum::Timeline

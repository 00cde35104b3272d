#pragma once

#include "core/Prelude.h"
#include "engine/Device/Application.h"
#include "engine/Timeline/TimelineAsset.h"

namespace Vastrum::Timeline {

/// What a track leaves behind when it stops: what it found, or what it wrote last.
enum class PostPlaybackState { Revert, LeaveAsIs };

/// A preview never leaves anything behind.
inline bool RevertsOnStop(PostPlaybackState state) {
    return state == PostPlaybackState::Revert || !Application::Current().isPlaying;
}

/// A track that hands its `postPlaybackState` to each of its mixers.
template <class Clip, class Mixer>
class RevertibleTrack : public TimelineTrack<Clip, Mixer> {
public:
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

protected:
    void OnMixerCreated(const std::shared_ptr<Mixer>& created) override {
        created->postPlaybackState = postPlaybackState;
    }
};

} // namespace Vastrum::Timeline

#pragma once

#include "Infrastructure/Runtime/Timeline/PostPlaybackState.h"
#include "Infrastructure/Runtime/Timeline/TimelineClipMixer.h"
#include "engine/UI/Image.h"

namespace Vastrum::Timeline::Image {

struct ImageSourceSettings {
    Sprite ImageSource;
};

/// Shows the heaviest clip's picture, and between clips the one that the image had at first.
class ImageSourceMixer final : public TimelineClipMixer<UI::Image, ImageSourceSettings> {
public:
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

private:
    void Mix(UI::Image& image) override;
    void OnGraphStop() override;

    Sprite defaultSprite;
    bool firstFrameHappened = false;
};

using ImageSourceClip = TimelineClip<ImageSourceSettings>;

class ImageSourceTrack final : public RevertibleTrack<ImageSourceClip, ImageSourceMixer> {
public:
    /// Also changes the playback that is under way.
    void SetPostPlaybackState(PostPlaybackState state);

    /// Passes `postPlaybackState` on to the playback that began last, if it is still under way.
    void UpdateBehaviorPostPlaybackState() const;

private:
    void OnMixerCreated(const std::shared_ptr<ImageSourceMixer>& created) override;

    std::weak_ptr<ImageSourceMixer> mixer;
};

} // namespace Vastrum::Timeline::Image

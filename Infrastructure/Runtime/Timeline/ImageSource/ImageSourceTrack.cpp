/*
 * Swaps an image's sprite by clip weight and can put the first one back on stopping. The track
 * keeps a weak link to its newest mixer, so a changed setting reaches a running playback.
 */
#include "Infrastructure/Runtime/Timeline/ImageSource/ImageSourceTrack.h"

#include "Infrastructure/Runtime/Timeline/ClipContest.h"

namespace Vastrum::Timeline::Image {

void ImageSourceMixer::Mix(UI::Image& image) {
    if (!std::exchange(firstFrameHappened, true))
        defaultSprite = image.GetSprite();
    const ClipContest contest(Inputs());
    // Weights 0.3 and 0.2 leave 0.5 to the default, which wins. Weights 0.4 and 0.4 leave 0.2, so
    // the first clip's sprite shows.
    if (contest.DefaultWins())
        image.SetSprite(defaultSprite);
    else if (contest.Heaviest())
        image.SetSprite(contest.Heaviest()->settings.ImageSource);
}

void ImageSourceMixer::OnGraphStop() {
    if (GetTarget() && RevertsOnStop(postPlaybackState))
        GetTarget()->SetSprite(defaultSprite);
}

void ImageSourceTrack::SetPostPlaybackState(PostPlaybackState state) {
    postPlaybackState = state;
    UpdateBehaviorPostPlaybackState();
}

void ImageSourceTrack::UpdateBehaviorPostPlaybackState() const {
    if (const auto live = mixer.lock())
        live->postPlaybackState = postPlaybackState;
}

void ImageSourceTrack::OnMixerCreated(const std::shared_ptr<ImageSourceMixer>& created) {
    mixer = created;
    UpdateBehaviorPostPlaybackState();
}

} // namespace Vastrum::Timeline::Image

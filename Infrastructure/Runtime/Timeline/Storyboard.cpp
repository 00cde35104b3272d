/*
 * Turns chained calls into clips on the player's tracks. A call goes through AddClip, which finds
 * or makes the track for its target and kind of change, or through AddTween, which also sets the
 * easing; it then fills in the clip's settings through the reference it gets back. Pop and Slide
 * hand the clip a function instead, which does the writing as the clip plays.
 */
#include "Infrastructure/Runtime/Timeline/Storyboard.h"

#include "Infrastructure/Runtime/Timeline/CanvasGroupAlphaTween/CanvasGroupAlphaTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/ImageColorTween/ImageColorTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/ImageFillAmountTween/ImageFillAmountTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/RotationTransformTween/RotationTransformTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/ScaleTransformTween/ScaleTransformTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/SetState/SetStateTrack.h"
#include "core/System/Scene/SceneObjectExtensions.h"
#include "engine/Timeline/BuiltInTracks.h"

namespace Vastrum::Timeline {
namespace {

// Both sources have to be set along with the numbers: they are CurrentValue by default, and the
// mixer would then overwrite the numbers with what the target has in the first frame.
void SetEnds(Tweens::BlendedTweenSettings& settings, float from, float to) {
    settings.From = settings.To = Tweens::ValueSource::CustomValue;
    settings.FromValue = from;
    settings.ToValue = to;
}

Vector3 FlatScale(float factor) {
    return {factor, factor, 1};
}

void ShiftFromLayout(SceneObject& object, Vector2 shift) {
    UI::RectTransform& rectangle = UI::RectTransform::Of(object);
    rectangle.RebuildLayout();
    // Taking off the present shift makes a new one replace it, not add to it: at 120 with a shift
    // of 20, placedAt is 100, and a new shift of 5 gives 105.
    const Vector2 placedAt = Vector2(object.GetTransform().LocalPosition()) - rectangle.Shift();
    object.GetTransform().SetLocalPosition(placedAt + shift);
}

} // namespace

template <class Track>
auto& Storyboard::AddClip(Object& target, std::string_view kind, Beat beat) {
    // A new pair gets a null entry, filled in below through this reference. The key keeps only a
    // view of `kind`, so the text has to outlive the map; the callers pass literals.
    TrackAsset*& track = tracks[{&target, kind}];
    if (!track) {
        track = &player.AddTrack<Track>(target);
        track->name = kind;
    }
    // The cast is unchecked, so a kind must go with one track type. Pop and Slide both use
    // AnimationTrack, but their different kinds give them separate tracks.
    return static_cast<Track*>(track)->AddClip(beat.start, beat.duration);
}

template <class Track>
auto& Storyboard::AddTween(Object& target, std::string_view kind, Beat beat) {
    auto& settings = AddClip<Track>(target, kind, beat).Settings;
    settings.tweenType = beat.ease;
    return settings;
}

Storyboard::Storyboard(SceneObject& host, TimeMode timeMode) : player(host.Add<TimelinePlayer>(timeMode)) {}

Storyboard& Storyboard::Fade(SceneObject& object, float from, float to, Beat beat) {
    auto& group = Ondrel::Core::SceneObjectExtensions::GetOrAddComponent<UI::CanvasGroup>(object);
    SetEnds(AddTween<CanvasGroup::CanvasGroupAlphaTweenTrack>(group, "Fade", beat), from, to);
    return *this;
}

Storyboard& Storyboard::Scale(SceneObject& object, float from, float to, Beat beat) {
    auto& settings = AddTween<Tweens::ScaleTransformTweenTrack>(object, "Scale", beat);
    settings.from = FlatScale(from);
    settings.to = FlatScale(to);
    return *this;
}

Storyboard& Storyboard::Pop(SceneObject& object, float from, float to, Beat beat) {
    const auto scale = [from, to](SceneObject& scaled, float fraction) {
        // This Lerp is not clamped, so the overshoot shows: from 0.8 to 1, a fraction of 1.1 gives
        // 1.02.
        scaled.GetTransform().SetLocalScale(FlatScale(Lerp(from, to, fraction)));
    };
    AddClip<AnimationTrack>(object, "Pop", beat).Settings = {Ease::OutBack, scale};
    return *this;
}

Storyboard& Storyboard::Slide(SceneObject& object, Vector2 from, Vector2 to, Beat beat) {
    // The function below eases by itself, as `beat.ease` is a TweenType and needs these settings
    // to become a curve. It captures copies, because it runs long after this call has returned.
    const Tweens::TweenSettings easing{.tweenType = beat.ease};
    AddClip<AnimationTrack>(object, "Slide", beat).Settings.apply = [=](SceneObject& moved, float progress) {
        ShiftFromLayout(moved, Lerp(from, to, easing.EvaluateCurrentCurve(progress)));
    };
    return *this;
}

Storyboard& Storyboard::Turn(SceneObject& object, float from, float to, Beat beat) {
    auto& settings = AddTween<Tweens::RotationTransformTweenTrack>(object, "Turn", beat);
    settings.from.z = from;
    settings.to.z = to;
    settings.childrenHorizonAlignment = false;
    return *this;
}

Storyboard& Storyboard::Tint(UI::Image& image, Color from, Color to, Beat beat) {
    auto& settings = AddTween<Tweens::ImageColorTweenTrack>(image, "Tint", beat);
    settings.from = from;
    settings.to = to;
    return *this;
}

Storyboard& Storyboard::Fill(UI::Image& image, float from, float to, Beat beat) {
    SetEnds(AddTween<Image::ImageFillAmountTweenTrack>(image, "Fill", beat), from, to);
    return *this;
}

Storyboard& Storyboard::Show(SceneObject& object, Beat beat) {
    AddClip<ActivationTrack>(object, "Show", beat);
    return *this;
}

Storyboard& Storyboard::Enter(Ondrel::Core::StateManagment::State& state, Seconds at) {
    // A state whose owner has no parent gets no clip, and no error. The track belongs to the
    // parent, so states under one parent share it.
    if (SceneObject* machine = state.Owner().Parent())
        AddClip<SetStateTrack>(*machine, "Enter", {at, 0s}).State = state;
    return *this;
}

Storyboard& Storyboard::AutoPlay(WrapMode wrapMode) {
    player.wrapMode = wrapMode;
    player.playsOnEnable = true;
    return *this;
}

} // namespace Vastrum::Timeline

#pragma once

#include "Infrastructure/Runtime/Timeline/Tweens/TweenSettings.h"
#include "core/StateManagment/StateMachine.h"
#include "engine/Timeline/TimelinePlayer.h"
#include "engine/UI/Image.h"

namespace Vastrum::Timeline {

/// When a clip starts, how long it lasts and how it eases.
struct Beat {
    Seconds start;
    Seconds duration;
    Tweens::TweenType ease = Tweens::TweenType::Deceleration;
};

/// Writes a timeline, one line a clip, for a new player on the host object:
///
///     TimelinePlayer& show = Storyboard(root, TimeMode::Unscaled)
///                                .Fade(dimmer, 0, 1, {0ms, 150ms})
///                                .Pop(panel, 0.8f, 1, {50ms, 200ms})
///                                .Player();
///
/// Clips of one kind on one object share a track. A tween holds its first value before its beat and its last after it.
class Storyboard {
public:
    explicit Storyboard(SceneObject& host, TimeMode timeMode = TimeMode::Scaled);

    /// The alpha of the object's canvas group, which is added if it has none.
    Storyboard& Fade(SceneObject& object, float from, float to, Beat beat);

    Storyboard& Scale(SceneObject& object, float from, float to, Beat beat);

    /// A scaling that swings beyond `to` and back, whatever the beat's ease.
    Storyboard& Pop(SceneObject& object, float from, float to, Beat beat);

    /// Shifts an interface object from where its layout puts it, in canvas units.
    Storyboard& Slide(SceneObject& object, Vector2 from, Vector2 to, Beat beat);

    /// In degrees anticlockwise, less than half a turn a clip. The children turn along.
    Storyboard& Turn(SceneObject& object, float from, float to, Beat beat);

    Storyboard& Tint(UI::Image& image, Color from, Color to, Beat beat);
    Storyboard& Fill(UI::Image& image, float from, float to, Beat beat);

    /// The object is on during its beats and off outside them. A beat that ends with the timeline leaves it on.
    Storyboard& Show(SceneObject& object, Beat beat);

    /// Makes the state current in its machine.
    Storyboard& Enter(Ondrel::Core::StateManagment::State& state, Seconds at);

    /// Plays whenever the host is switched on.
    Storyboard& AutoPlay(WrapMode wrapMode = WrapMode::Stop);

    TimelinePlayer& Player() const { return player; }

private:
    /// A new clip on the object's track for that kind of change.
    template <class Track>
    auto& AddClip(Object& target, std::string_view kind, Beat beat);

    template <class Track>
    auto& AddTween(Object& target, std::string_view kind, Beat beat);

    TimelinePlayer& player;
    std::map<std::pair<const Object*, std::string_view>, TrackAsset*> tracks;
};

} // namespace Vastrum::Timeline

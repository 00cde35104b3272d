/*
 * Moves a timeline player to chosen times and checks what its tracks write to a state machine, a
 * flag, a label and an image. Each test adds a track with clips, seeks without playing in real
 * time, and finally stops the player to see whether the target keeps its last value or gets an
 * earlier one back. That depends on the track's post-playback state or, for the flag, on whether
 * the application is playing.
 */
#include "Infrastructure/Runtime/Timeline/ImageSource/ImageSourceTrack.h"
#include "Infrastructure/Runtime/Timeline/LocalBoolVariable/LocalBoolVariableTrack.h"
#include "Infrastructure/Runtime/Timeline/SetState/SetStateTrack.h"
#include "Infrastructure/Runtime/Timeline/TextDisplay/TextDisplayTrack.h"
#include "engine/UI/Label.h"
#include "tests/Infrastructure/Timeline/TrackTest.h"

namespace Vastrum::Timeline {
namespace {

using StateTrackTest = Testing::TrackTest;
using Ondrel::Core::StateManagment::State;
using Ondrel::Core::StateManagment::StateMachine;

TEST_F(StateTrackTest, TheLaterClipPicksTheStateHoweverLightItIs) {
    auto& initial = object.AddChild("Initial").Add<State>();
    auto& heavy = object.AddChild("Heavy").Add<State>();
    auto& light = object.AddChild("Light").Add<State>();
    auto& machine = object.Add<StateMachine>();
    machine.initialState = initial;
    auto& track = player.AddTrack<SetStateTrack>(object);
    track.postPlaybackState = PostPlaybackState::Revert;
    track.AddClip(0s, 4s).State = heavy;
    auto& later = track.AddClip(2s, 4s);
    later.State = light;
    // At 3 s only one of the four seconds of easing in is over, while the heavy clip has no ease
    // at all. The later start decides, not the weight.
    later.timing.easeIn = 4s;
    // This clip has no state. At 8 s it is the only one running, and it must leave the machine in
    // the light state.
    track.AddClip(0s, 10s);

    Seek(1s);
    EXPECT_EQ(machine.CurrentState(), &heavy);
    Seek(3s);
    EXPECT_EQ(machine.CurrentState(), &light);
    Seek(8s);
    EXPECT_EQ(machine.CurrentState(), &light);
    player.Stop();
    EXPECT_EQ(machine.CurrentState(), &initial);
}

TEST_F(StateTrackTest, AFlagKeepsItsValueBetweenClipsAndIsResetOnlyAfterAPreview) {
    auto& flag = object.Add<Infrastructure::Variables::LocalBoolVariable>();
    player.AddTrack<Variables::LocalBoolVariableTrack>(object).AddClip(1s, 1s).Settings.value = true;
    // The preview comes first because its Stop resets the flag to false, so the second round can't
    // pass on a leftover value.
    for (const bool isPlaying : {false, true}) {
        Application::Current().isPlaying = isPlaying;
        Seek(1s);
        Seek(0s);
        EXPECT_TRUE(flag.Value());
        player.Stop();
        EXPECT_EQ(flag.Value(), isPlaying);
    }
}

TEST_F(StateTrackTest, TextsCrossFadeAndFallBackOnWhatOthersSet) {
    auto& label = object.Add<UI::Label>("own");
    auto& track = player.AddTrack<Text::TextDisplayTrack>(label);
    track.postPlaybackState = PostPlaybackState::Revert;
    track.AddClip(1s, 3s).Settings = {{1, 0, 0}, "red"};
    track.AddClip(2s, 3s).Settings = {{0, 0, 1}, "blue"};
    const auto expectShown = [&](const std::string& text, Color color) {
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(label.GetColor(), color) << text;
    };

    Seek(3s);
    // The clips overlap from 2 s to 4 s, so 3 s is the exact middle: each colour counts half, and
    // on this tie the earlier text stays.
    expectShown("red", {0.5f, 0, 0.5f});
    Seek(0s);
    expectShown("own", {});
    // Changed while no clip is active, these values become the new fallback. Stop therefore brings
    // back "changed" and not "own".
    label.SetText("changed");
    label.SetColor({0, 1, 0});
    Seek(5s);
    expectShown("blue", {0, 0, 1});
    player.Stop();
    expectShown("changed", {0, 1, 0});
}

TEST_F(StateTrackTest, OneLightPictureShowsButTwoGiveWayToTheImagesOwn) {
    const Sprite own = Sprite::Paint({}, {});
    const Sprite first = Sprite::Paint({}, {});
    const Sprite second = Sprite::Paint({}, {});
    const auto& image = object.Add<UI::Image>(own);
    auto& track = player.AddTrack<Image::ImageSourceTrack>(object);
    // The clip that starts later is added first, so the outcome can't rest on the order of adding.
    for (const auto& [start, sprite] : {std::pair(2s, second), {0s, first}}) {
        auto& clip = track.AddClip(start, 10s);
        clip.timing.easeIn = 10s;
        clip.Settings.ImageSource = sprite;
    }

    // At 1 s a single clip shows, however light. At 3 s the two are only 3 and 1 seconds into
    // their ten-second eases, and the image's own sprite wins. At 8 s the first is strong enough,
    // and at 11 s only the second is left.
    for (const auto& [time, shown] : {std::pair(1s, first), {3s, own}, {8s, first}, {11s, second}}) {
        Seek(time);
        EXPECT_EQ(image.GetSprite(), shown) << time.count();
    }
    player.Stop();
    EXPECT_EQ(image.GetSprite(), second);

    Seek(1s);
    track.SetPostPlaybackState(PostPlaybackState::Revert);
    player.Stop();
    // Revert goes back to what the image showed before this playback. The earlier Stop had left
    // second there, not own.
    EXPECT_EQ(image.GetSprite(), second);
}

} // namespace
} // namespace Vastrum::Timeline

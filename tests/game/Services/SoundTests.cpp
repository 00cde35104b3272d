/*
 * Listens to the game's mixed output and checks what the music and sound switches, clicks,
 * touches, scene changes and the pause panel do to it. BootWithSpeaker installs the capture before
 * the game starts, and IsHeard then tells whether an action makes any sound. Since music alone
 * would make IsHeard true, tests that listen for effects turn the music off first. The test of
 * fades uses no capture and reads the music source directly.
 */
#include "content/Kit/Node.h"
#include "content/Kit/Sound.h"
#include "engine/Graphics/Camera.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Storage/KeyValueStore.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "game/App/Audio/AudioControls.h"
#include "tests/support/Audio/SoundCapture.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;

class SoundTest : public GameTest {
protected:
    /// Whether anything at all is heard from the action on, once earlier sounds have died away.
    bool IsHeard(const std::function<void()>& action = [] {}) {
        // One second lets old sounds fade, and Take throws away what was captured meanwhile.
        // Without an action this tells whether music is playing. It needs BootWithSpeaker first,
        // because the capture is empty until then.
        Run(1s);
        speaker->Take();
        action();
        Run(500ms);
        return speaker->TakeLoudness() > 0;
    }

    void BootWithSpeaker() {
        speaker.emplace();
        Boot();
    }

    /// Presses a control and slides off it, so that it sounds but does nothing.
    void Brush(const char* control) {
        PressAt(*PointOn(See(control)));
        MoveTo({1, 1});
        Release();
    }

    static void PlayOn(Content::Kit::Channel channel) {
        Content::Kit::AddSoundSource(Scenes::Active().AddChild("Sound"), channel).PlayOneShot(AudioClip::Load("pop"));
    }

    std::optional<SoundCapture> speaker;
};

TEST_F(SoundTest, EachSwitchSilencesItsOwnSoundsAndNoOthers) {
    using enum Content::Kit::Channel;
    const auto expectEffects = [&](bool areHeard) {
        // Brushing plays the switch's own sound without toggling it, so the music stays off for
        // the channels that follow.
        EXPECT_EQ(IsHeard([&] { Brush("MusicSwitch"); }), areHeard);
        for (const auto channel : {Sfx, Environment, Emotions, Actions, FootSteps})
            EXPECT_EQ(IsHeard([&] { PlayOn(channel); }), areHeard) << EnumName(channel);
    };
    BootWithSpeaker();
    EXPECT_TRUE(IsHeard());

    Tap("MusicSwitch");
    EXPECT_FALSE(IsHeard());
    expectEffects(true);

    Tap("SoundSwitch");
    expectEffects(false);

    Tap("MusicSwitch");
    EXPECT_TRUE(IsHeard());
}

TEST_F(SoundTest, AClickSoundWaitsForTheClickAndAThingInTheWorldSoundsWhenTouched) {
    using namespace Ondrel::Audio;
    BootWithSpeaker();
    // With the music on, every check below would hear something.
    Tap("MusicSwitch");
    Await(Scenes::Load("Toys", [](SceneObject& root) {
        const Content::Kit::Node corner = Content::Kit::Screen(root).Child("Button").Place({1, 1}, {}, {200, 200});
        corner.Add<UI::Image>();
        auto& click = corner.Add<PlayUISoundOnPointerClick>();
        click.selectable = corner.Add<UI::Button>();
        click.audioClip = AudioClip::Load("tap");

        root.AddChild("Camera").Add<Camera>();
        SceneObject& bird = root.AddChild("Bird");
        auto& touch = bird.Add<PlayAudioClipOnPointerDown>();
        touch.touchableObject = bird.Add<CircleCollider2D>();
        touch.audioSource = Content::Kit::AddSoundSource(bird, Content::Kit::Channel::Environment);
        touch.clip = AudioClip::Load("caw");
    }));

    // A press that slides away is no click and must stay silent, while the bird, at the world's
    // origin, sounds on the press itself.
    EXPECT_FALSE(IsHeard([&] { Brush("Button"); }));
    EXPECT_TRUE(IsHeard([&] { Tap("Button"); }));
    EXPECT_TRUE(IsHeard([&] { PressAt(Camera::Main()->WorldToScreen().origin); }));
}

TEST_F(SoundTest, TheSwitchesAreAsTheyWereLeftAfterARestart) {
    PlayEarlierRun([&] {
        Boot();
        Tap("MusicSwitch");
        Quit();
    });

    BootWithSpeaker();

    // Covers everything since the capture was installed, so the music may not be heard even for a
    // moment during the start.
    EXPECT_EQ(speaker->TakeLoudness(), 0);
    EXPECT_TRUE(Sees("ui/icons#music-off"));
    EXPECT_TRUE(Sees("ui/icons#sound-on"));
}

TEST_F(SoundTest, AnUnreadableSwitchIsOnAndLeavesTheOtherAlone) {
    // "loud" cannot be read and falls back to on with one report; "False" can be read and keeps
    // the effects off.
    KeyValueStore::Current().SetString("App.Audio.MusicIsOn", "loud");
    KeyValueStore::Current().SetString("App.Audio.SfxIsOn", "False");

    BootWithSpeaker();

    EXPECT_TRUE(IsHeard());
    EXPECT_TRUE(Sees("ui/icons#sound-off"));
    EXPECT_THAT(log.Messages(), Contains(StartsWith("Report exception.")).Times(1));
}

TEST_F(SoundTest, TheSameMusicPlaysOnAndTheLastOfQuickRequestsFadesIn) {
    Boot();
    auto& player = TheGame().Audio().BackgroundMusic();
    const AudioSource& source = *player.audioSource;
    Run(1s);
    float quietest = source.volume;
    // Notes the lowest volume of any frame, so a short dip between two checks is caught as well.
    // The subscription is kept in a variable so that it lasts for the whole test.
    Subscription watching = FrameLoop::On(Phase::Cleanup, [&] { quietest = std::min(quietest, source.volume); });
    GoToMap("Addition20");
    Run(1s);
    EXPECT_EQ(quietest, 1);

    // This request is left running. After 200ms the old clip is still in place, as it has to fade
    // out first, and the next request overtakes it.
    player.PlayClip(AudioClip::Load("level"), 1, 1).Forget();
    Run(200ms);
    EXPECT_EQ(source.clip, AudioClip::Load("menu"));
    Await(player.PlayClip(AudioClip::Load("win"), 0.5f, 2));

    EXPECT_LT(quietest, 0.1f);
    // Gives the overtaken request time to show itself; the clip must still be "win", at the volume
    // of 0.5 asked for.
    Run(5s);
    EXPECT_EQ(source.clip, AudioClip::Load("win"));
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundTest, ALevelHasItsOwnMusicAndThePausePanelHasTheSwitches) {
    BootWithSpeaker();
    const AudioSource& music = *TheGame().Audio().BackgroundMusic().audioSource;
    GoToLevel("Addition20", 1);
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(music.clip, AudioClip::Load("level"));

    Tap("pause");
    // Pausing silences the music by itself, so the switches have to be checked after resuming.
    EXPECT_FALSE(IsHeard());
    Tap("MusicSwitch");
    Tap("SoundSwitch");
    Tap("pause.resume");
    EXPECT_FALSE(IsHeard());

    Tap("pause");
    // Only the music is turned on again, so what is heard on the map is music and not an effect.
    Tap("MusicSwitch");
    Tap("level.map");
    WaitForScene(Content::Keys::LevelsMap);
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(music.clip, AudioClip::Load("menu"));
}

} // namespace
} // namespace Testing

#include "engine/Audio/AudioOutput.h"
#include "engine/Audio/AudioSource.h"
#include "tests/support/Audio/SoundCapture.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Scene/SceneTest.h"

#include <cstdlib>
#include <fstream>

namespace Engine {
namespace {

using Testing::SoundCapture;

class AudioTest : public Testing::SceneTest {
protected:
    ~AudioTest() override { AudioOutput::SetPaused(false); }

    static AudioSource& NewSource() {
        return Spawn([](SceneObject& object) { object.Add<AudioSource>(); }).Get<AudioSource>();
    }

    /// Half a second of 440 Hz, which is decoded whole, and four seconds of 300 Hz in stereo, which are streamed.
    const AudioClip beep = AudioClip::FromFile(SOUNDS_FOLDER "/beep.ogg");
    const AudioClip drone = AudioClip::FromFile(SOUNDS_FOLDER "/drone.ogg");
    AudioSource& source = NewSource();
};

class HeardAudioTest : public AudioTest {
protected:
    static void Loop(AudioSource& player, const AudioClip& clip) {
        player.clip = clip;
        player.loop = true;
        player.Play();
    }

    /// What is heard once a change has settled.
    std::vector<float> Listen(Seconds duration = 100ms) {
        Step(3);
        capture.Take();
        Run(duration);
        return capture.Take();
    }

    float Loudness() { return SoundCapture::Loudness(Listen()); }

    static float Frequency(const std::vector<float>& samples) {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(rises) * AudioOutput::LoopbackSampleRate / samples.size();
    }

    SoundCapture capture;
};

TEST_F(AudioTest, ABadClipIsAnErrorThatNamesTheFile) {
    const Testing::TemporaryFolder folder;
    std::ofstream(folder.Path() / "noise.ogg") << "OggS and then nothing of the kind";

    EXPECT_RAISES(AudioClip::FromFile(folder.Path() / "noise.ogg"), AssetError, "noise.ogg");
    EXPECT_RAISES(AudioClip::Load("absent"), AssetError, "assets/sound/absent.ogg");
}

TEST_F(AudioTest, WithoutACardOneLineIsLoggedAndPlayingFollowsTheFrames) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    const Subscription card = AudioOutput::OpenSoundCard();
    unsetenv("ALSOFT_DRIVERS");
    EXPECT_THAT(log.Messages(), testing::ElementsAre(testing::HasSubstr("no sound card")));

    source.pitch = 2;
    source.PlayOneShot(drone);
    Run(1s);
    AudioOutput::SetPaused(true);
    Run(5s);
    AudioOutput::SetPaused(false);
    Run(900ms);
    EXPECT_TRUE(source.IsPlaying());
    Run(200ms);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(HeardAudioTest, AClipIsHeardForItsLength) {
    for (const AudioClip& clip : {beep, drone}) {
        source.clip = clip;
        source.Play();
        Run(clip.Length() - 200ms);
        EXPECT_GT(Loudness(), 0.1f);
        Run(100ms);
        EXPECT_EQ(Loudness(), 0);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(HeardAudioTest, VolumeGroupsAndPitchActOnWhatIsPlaying) {
    AudioMixer mixer;
    mixer.AddGroup("Sfx").AddGroup("Steps", 0, "Sfx");
    source.group = mixer.Group("Steps");
    Loop(source, beep);
    const float full = Loudness();

    source.volume = 0.5f;
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.03f);
    mixer.SetParameter("Steps.Volume", -20);
    EXPECT_NEAR(Loudness() / full, 0.05f, 0.003f);
    source.pitch = 1.5f;
    EXPECT_NEAR(Frequency(Listen(1s)), 660, 5);
    mixer.SetParameter("Sfx.Volume", -80);
    EXPECT_EQ(Loudness(), 0);
    EXPECT_RAISES(mixer.Parameter("Music.Volume"), KeyNotFoundError, "Music.Volume");
}

TEST_F(HeardAudioTest, AStreamLoopsWithoutAGapThroughSlowFrames) {
    Loop(source, drone);
    const float full = Loudness();
    frameTime = 300ms;
    const std::vector<float> samples = Listen(9s);

    constexpr std::size_t Period = AudioOutput::LoopbackSampleRate / 300;
    for (std::size_t start = 0; start + Period <= samples.size(); start += Period)
        ASSERT_NEAR(SoundCapture::Loudness(std::span(samples).subspan(start, Period)) / full, 1, 0.2f) << start;
}

TEST_F(HeardAudioTest, AStreamThatRanDryPlaysOn) {
    Loop(source, drone);
    std::vector<float> hang(std::size_t{3} * AudioOutput::LoopbackSampleRate);
    AudioOutput::RenderLoopback(hang);

    EXPECT_EQ(hang.back(), 0);
    EXPECT_GT(Loudness(), 0.1f);
}

TEST_F(HeardAudioTest, OneShotsOverlapWhilePlayStartsAfresh) {
    source.clip = beep;
    source.Play();
    source.Play();
    const float single = Loudness();
    source.Stop();
    EXPECT_EQ(Loudness(), 0);

    source.PlayOneShot(beep);
    source.PlayOneShot(beep, 0.5f);
    EXPECT_NEAR(Loudness() / single, 1.5f, 0.05f);
}

TEST_F(HeardAudioTest, ThePauseHoldsAllButTheSourcesThatIgnoreIt) {
    source.PlayOneShot(beep);
    Step();
    AudioOutput::SetPaused(true);
    NewSource().PlayOneShot(beep);
    EXPECT_EQ(SoundCapture::Loudness(Listen(1s)), 0);

    AudioSource& button = NewSource();
    button.ignoresPause = true;
    button.PlayOneShot(drone);
    EXPECT_NEAR(Frequency(Listen(300ms)), 300, 5);

    button.Stop();
    AudioOutput::SetPaused(false);
    EXPECT_NEAR(Frequency(Listen(300ms)), 440, 5);
}

TEST_F(HeardAudioTest, SourcesDestroyedDuringThePauseFreeTheirVoices) {
    AudioOutput::SetPaused(true);
    for (int i = 0; i < 100; ++i) {
        AudioSource& doomed = NewSource();
        Loop(doomed, i % 2 ? beep : drone);
        Destroy(doomed.Owner());
        Step();
    }
    AudioOutput::SetPaused(false);
    EXPECT_EQ(Loudness(), 0);

    source.PlayOneShot(beep);
    EXPECT_GT(Loudness(), 0.1f);
}

} // namespace
} // namespace Engine

/*
 * These tests play tween clips on a timeline player and compare what the tracks write to
 * components and variables with values worked out by hand. A test binds a track to a target, adds
 * a clip, adjusts its settings and moves the head with Seek, which evaluates the player at once.
 * The mixers keep state between seeks, such as the captured start value and the last frame's
 * result, so the order of seeks matters. Stop ends a playback, and the next Seek starts another
 * with fresh captures.
 */
#include "Infrastructure/Runtime/Timeline/CanvasGroupAlphaTween/CanvasGroupAlphaTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/Extensions/TimelineAssetExtensions.h"
#include "Infrastructure/Runtime/Timeline/GlobalFloatVariableTween/GlobalFloatVariableTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/ImageColorTween/ImageColorTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/ImageFillAmountTween/ImageFillAmountTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/RotationTransformTween/RotationTransformTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/ScaleTransformTween/ScaleTransformTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/SplineTween/SplineTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/SpriteRendererColorTween/SpriteRendererColorTweenTrack.h"
#include "Infrastructure/Runtime/Timeline/TextColorTween/TextColorTweenTrack.h"
#include "engine/UI/Label.h"
#include "tests/Infrastructure/Timeline/TrackTest.h"

namespace Vastrum::Timeline::Tweens {
namespace {

using TweenTrackTest = Testing::TrackTest;
using CanvasGroup::CanvasGroupAlphaTweenTrack;

/// Is at 1.2 half way through.
template <class Settings>
Settings& Overshooting(Settings& settings) {
    settings.tweenType = TweenType::Custom;
    settings.customCurve.keys = {{0, 0}, {0.5f, 1.2f}, {1, 1}};
    return settings;
}

// Fixes the end of the tween and leaves its start at the default, which for alpha is the value the
// target has when playback begins.
void EndAt(BlendedTweenSettings& settings, float value) {
    settings.To = ValueSource::CustomValue;
    settings.ToValue = value;
}

TEST_F(TweenTrackTest, TheCurvesHaveTheirShapes) {
    const auto at = [](TweenType type, float time) { return TweenSettings{type}.EvaluateCurrentCurve(time); };
    EXPECT_FLOAT_EQ(at(TweenType::Linear, 0.25f), 0.25f);
    // Time past the end is held at 1, so a linear curve does not run on to 1.5.
    EXPECT_FLOAT_EQ(at(TweenType::Linear, 1.5f), 1);
    // This is 3t² - 2t³: at 0.25 it gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(at(TweenType::Harmonic, 0.25f), 0.15625f);
    EXPECT_NEAR(at(TweenType::Deceleration, 0.5f), 0.69635f, 1e-5f);
}

TEST_F(TweenTrackTest, ACustomCurveMustRunFromZeroToOne) {
    TweenSettings settings{TweenType::Custom};
    // The end points are compared with a small tolerance, so a rounding error of this size still
    // passes.
    settings.customCurve.keys.back().value = 1.0000005f;
    EXPECT_TRUE(settings.IsCustomCurveNormalized());

    settings.customCurve.keys.back().value = 0.99f;
    // A curve that fails the check evaluates to 0 and logs one error instead of being used as it
    // is.
    EXPECT_EQ(settings.EvaluateCurrentCurve(0.5f), 0);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Custom Curve is not normalized.  Curve must start at 0,0 and end at 1,1."));
    // Without keys there is no first or last point to compare, and the check has to answer false.
    settings.customCurve.keys.clear();
    EXPECT_FALSE(settings.IsCustomCurveNormalized());
}

TEST_F(TweenTrackTest, ATrackIsFoundByItsNameOrCreated) {
    using Extensions::TimelineAssetExtensions::GetOrCreateTrack;
    TimelineAsset timeline;
    auto& first = GetOrCreateTrack<SplineTweenTrack>(timeline, "Path");
    timeline.CreateTrack<SplineTweenTrack>("Path");
    // With two tracks of the same name the earlier one is returned, and no third is made.
    EXPECT_EQ(&GetOrCreateTrack<SplineTweenTrack>(timeline, "Path"), &first);
    // The name alone decides the match, so asking for another type under a taken name throws
    // instead of creating a second track.
    EXPECT_THROW(GetOrCreateTrack<ScaleTransformTweenTrack>(timeline, "Path"), std::bad_cast);
}

TEST_F(TweenTrackTest, AlphaBlendsWithTheLastFrameAndEachPlaybackCapturesItsOwnEnds) {
    auto& group = object.Add<UI::CanvasGroup>();
    auto& track = player.AddTrack<CanvasGroupAlphaTweenTrack>(object);
    auto& clip = track.AddClip(0s, 2s);
    EndAt(clip.Settings, 1);
    track.AddClip(3s, 1s);

    group.SetAlpha(0.2f);
    Seek(1s);
    // Half way from the captured 0.2 to 1 is 0.6.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);
    Seek(3s);
    // The second clip starts from the alpha captured when playback began, 0.2, and not from the
    // 0.6 that the previous frame left.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);

    player.Stop();
    // At 1s an ease-in of 2s gives the clip a weight of 0.5, and the rest of the weight goes to
    // the alpha already on the group.
    clip.timing.easeIn = 2s;
    group.SetAlpha(0);
    Seek(1s);
    // The new playback captures 0 as its start, so the clip's value is 0.5, and 0.5 * 0.5 + 0.5 *
    // 0 = 0.25.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    Seek(1s);
    // Evaluating the same time again blends with the last result: 0.5 * 0.5 + 0.5 * 0.25 = 0.375.
    // A partly weighted alpha therefore depends on how many frames were evaluated.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.375f);
}

TEST_F(TweenTrackTest, AnOvershootCarriesAlphaAlongButNotColoursOrScale) {
    constexpr Color Grey{0.5f, 0.5f, 0.5f, 0.5f};
    auto& group = object.Add<UI::CanvasGroup>();
    const auto& image = object.Add<UI::Image>();
    const auto& sprite = object.Add<SpriteRenderer>();
    group.SetAlpha(0);
    EndAt(Overshooting(player.AddTrack<CanvasGroupAlphaTweenTrack>(group).AddClip(0s, 2s).Settings), 0.5f);
    Overshooting(player.AddTrack<ImageColorTweenTrack>(object).AddClip(0s, 2s).Settings).to = Grey;
    Overshooting(player.AddTrack<SpriteRendererColorTweenTrack>(object).AddClip(0s, 2s).Settings).to = Grey;
    Overshooting(player.AddTrack<ScaleTransformTweenTrack>(object).AddClip(0s, 2s).Settings).to = {2, 3, 4};

    Seek(1s);
    // Alpha follows the curve past its end, 0.5 * 1.2 = 0.6, while the colours and the scale below
    // stop exactly at their end values.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);
    EXPECT_EQ(image.GetColor(), Grey);
    EXPECT_EQ(sprite.color, Grey);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(2, 3, 4));
}

TEST_F(TweenTrackTest, AFillLandsOnItsEndValueEvenIfItsClipDoesNotHold) {
    const auto& image = object.Add<UI::Image>();
    auto& track = player.AddTrack<Image::ImageFillAmountTweenTrack>(object);
    auto& clip = track.AddClip(0s, 1s);
    // With no extrapolation here and none before the later clip, the time between the two belongs
    // to neither of them.
    clip.timing.after = Extrapolation::None;
    EndAt(clip.Settings, 0.3f);
    track.AddClip(5s, 1s).timing.before = Extrapolation::None;

    // The head jumps from 900ms over the clip's end at 1s, so no frame falls on the end itself.
    // The first frame past it has to write the end value, and the next must not undo it.
    for (const Seconds time : {900ms, 1100ms, 1200ms})
        Seek(time);
    EXPECT_EQ(image.fillAmount, 0.3f);
}

TEST_F(TweenTrackTest, AVariableIsTouchedOnlyAtFullWeight) {
    auto& variable = object.Add<Infrastructure::Variables::LocalFloatVariable>(7.0f);
    player.AddTrack<FloatVariableTweenTrack>(object).AddClip(0s, 4s).timing.easeIn = 1s;
    // The weight is 0.99 here, and the variable still holds its 7 rather than a blend.
    Seek(990ms);
    EXPECT_EQ(variable.Value(), 7);
    Seek(1s);
    // The default ends are 0 and 1, so one second of four gives 0.25.
    EXPECT_FLOAT_EQ(variable.Value(), 0.25f);
}

TEST_F(TweenTrackTest, OnlyAPreviewGivesAGlobalVariableItsValueBack) {
    const auto variable = std::make_shared<Infrastructure::Variables::GlobalFloatVariable>(7);
    player.AddTrack<Variables::GlobalFloatVariableTweenTrack>(variable).AddClip(0s, 2s);
    // The preview has to come first: it hands back the 7, which the playing round then starts
    // from. In the playing round Stop leaves the tweened 0.5 in place.
    for (const bool isPlaying : {false, true}) {
        Application::Current().isPlaying = isPlaying;
        Seek(0s);
        Seek(1s);
        EXPECT_FLOAT_EQ(variable->Value(), 0.5f);
        player.Stop();
        EXPECT_FLOAT_EQ(variable->Value(), isPlaying ? 0.5f : 7);
    }
}

TEST_F(TweenTrackTest, TextColoursMoveInWholeBytes) {
    const auto& label = object.Add<UI::Label>();
    player.AddTrack<TextColorTweenTrack>(object).AddClip(0s, 2s).Settings.from = {0, 0, 0, 255};
    Seek(1s);
    // Half of 255 is 127.5, and the fraction is dropped, which gives 127 or 0x7F in each channel.
    EXPECT_EQ(label.GetColor(), Color::Hex(0x7F7F7F));
}

TEST_F(TweenTrackTest, ARotationTakesTheShortWayAndKeepsChildrenUprightOnlyIfAsked) {
    const Transform& child = object.AddChild("Car").GetTransform();
    auto& settings = player.AddTrack<RotationTransformTweenTrack>(object).AddClip(0s, 2s).Settings;
    settings.to.z = 270;
    Seek(1s);
    // From 0 to 270 the short way is 90 degrees backwards, so half way is -45, which reads as 315.
    EXPECT_NEAR(object.GetTransform().LocalAngle(), 315, 0.01f);
    // The child is turned by the opposite 45 degrees, which keeps it upright in the world.
    EXPECT_NEAR(child.LocalAngle(), 45, 0.01f);

    player.Stop();
    settings.childrenHorizonAlignment = false;
    Seek(2s);
    EXPECT_NEAR(object.GetTransform().LocalAngle(), 270, 0.01f);
    // The child keeps the 45 degrees from the first playback. With the alignment still on it would
    // have been turned to 90.
    EXPECT_NEAR(child.LocalAngle(), 45, 0.01f);

    // A quaternion of length zero cannot be divided by its length, so the identity is returned and
    // a message logged.
    EXPECT_EQ(RotationTransformTweenMixer::NormalizeQuaternion({0, 0, 0, 0}).w, 1);
    EXPECT_THAT(log.Messages(), testing::Contains("Cannot normalize a quaternion with zero magnitude."));
}

TEST_F(TweenTrackTest, AnObjectFollowsAndFacesASplineWhileThereIsOne) {
    auto& spline = Scenes::Active().AddChild("Path").Add<Spline>();
    spline.SetPoints({{0, 0}, {0, 8}});
    auto& clip = player.AddTrack<SplineTweenTrack>(object).AddClip(0s, 2s);
    clip.Spline = spline;
    clip.Settings.From = 0.5f;
    clip.Settings.faceDirection = true;
    Seek(1s);
    // The spline runs straight up, and facing along it is an angle of 90 degrees.
    EXPECT_NEAR(object.GetTransform().LocalAngle(), 90, 0.01f);

    Destroy(spline.Owner());
    Step();
    Seek(2s);
    // At 1s the tween was at 0.75, half way from 0.5 to 1, which is 6 of the 8 units. Without the
    // spline the object stays there instead of reaching 8.
    EXPECT_NEAR(object.GetTransform().Position().y, 6, 0.01f);
}

} // namespace
} // namespace Vastrum::Timeline::Tweens

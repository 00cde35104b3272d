/*
 * Reads small skeletons written out as JSON and checks the errors, sampled poses and world
 * positions that result. In the JSON y points down, 100 units make one world unit and turns run
 * the other way, so (100, 200) becomes (1, -2) and 720 degrees become -720. Tests that change a
 * pose or scale call UpdateWorldTransforms before they ask for positions, because those are worked
 * out from the pose in that step.
 */
#include "engine/Base/Errors.h"
#include "engine/Base/JsonNode.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Skeleton/IsAt.h"
#include "tests/support/Skeleton/Puppet.h"

#include <fmt/core.h>

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

TEST(SkeletonReader, NamesTheFileAndThePlaceOfAMistake) {
    // A rig to which each case adds a single faulty member. Bone b is a child of a, while c has no
    // parent and shares b's pivot, which provides the broken limbs below: a reach that hangs from
    // the limb itself, bones that form no chain, and a limb of no length.
    constexpr std::string_view Rig = R"("sheet": "s", "slots": [{"name": "s", "bone": "a"}], "bones": [{"name": "a"},
        {"name": "b", "parent": "a", "pivot": [0, 9]}, {"name": "c", "pivot": [0, 9]}])";
    const auto bone = [](std::string_view keys) {
        // Doubled braces come out of the formatting as single ones; the middle pair takes the
        // keys.
        return fmt::format(R"("animations": {{"x": {{"bones": {{"a": {{{}}}}}}}}})", keys);
    };
    const std::pair<std::string, std::string> mistakes[] = {
        {R"("bone": [])", "/bone"},
        {R"("mix": -1)", "/mix"},
        {R"("rootMotion": "z")", "/rootMotion"},
        {R"("limbs": [{"bones": ["a"], "reach": "b"}])", "/limbs/0/reach"},
        {R"("limbs": [{"bones": ["a", "c"], "reach": "b"}])", "/limbs/0/bones"},
        {R"("limbs": [{"bones": ["b"], "reach": "c"}])", "/limbs/0"},
        {R"("skins": {"red": {"z": "y"}})", "/skins/red/z"},
        {R"("animations": {"x": {"slots": {"z": {}}}})", "/animations/x/slots/z"},
        {R"("animations": {"x": {"slots": {"s": {"color": [[0, "#12345G"]]}}}})", "/animations/x/slots/s/color/0/1"},
        {R"("animations": {"x": {"duration": 1, "events": [[2, "late"]]}})", "/animations/x/duration"},
        {bone(R"("rotation": [])"), "/animations/x/bones/a/rotation"},
        {bone(R"("rotate": [[1, 0], [0, 0]])"), "/animations/x/bones/a/rotate/1/0"},
        {bone(R"("rotate": [[0, 0, "fast"]])"), "/animations/x/bones/a/rotate/0/2"},
        {bone(R"("translate": [[0, 0]])"), "/animations/x/bones/a/translate/0"},
    };
    for (const auto& [member, place] : mistakes) {
        // Taken from a real error with no detail, so the test does not repeat how file and place
        // are worded.
        const std::string message = AssetError("puppet.json", place, "").what();
        EXPECT_RAISES(SkeletonFrom(fmt::format("{{{}, {}}}", Rig, member)), AssetError, message) << member;
    }
}

TEST(SkeletonReader, NamesTheSlotWhosePictureIsMissing) {
    const auto file = JsonNode::Parse(
        R"({"sheet": "ui/icons", "bones": [{"name": "a"}], "slots": [{"name": "no-such", "bone": "a"}]})", "x.json");
    EXPECT_RAISES(SkeletonData::Read(file), AssetError, "/slots/0/name");
    EXPECT_RAISES(SkeletonData::Load("no-such"), AssetError, "no-such.json");
}

TEST(SkeletonClip, TurnsTheSheetsTermsIntoTheWorldsAndEasesBetweenKeys) {
    const auto data = SkeletonFrom(R"({"sheet": "s", "bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
        "animations": {"x": {
            "bones": {"a": {"translate": [[1, 100, 200], [3, 300, 0]],
                            "rotate": [[0, 0, "out"], [3, 720, "hold"], [4, 0]]}},
            "slots": {"s": {"color": [[0, "#FF0000"], [2, "#FF000000"]], "part": [[2, null]]}}}}})");
    const auto at = [&](float time) {
        // Starts from a fresh copy of the rest pose, so one sample cannot colour the next.
        SkeletonPose pose = data->restPose;
        data->Clip("x")->Apply(time, pose);
        return pose;
    };
    EXPECT_EQ(data->Clip("x")->duration, 4);
    // Before the first key and after the last, the nearest key's value holds. Time 2 lies midway
    // between the keys at 1 and 3.
    EXPECT_THAT(at(0).bones[0].translation, IsAt(1, -2));
    EXPECT_THAT(at(2).bones[0].translation, IsAt(2, -1));
    EXPECT_THAT(at(4).bones[0].translation, IsAt(3, 0));
    // A third of the way, the "out" easing has covered sin(30°), half of the turn: 720 · ½. From 3
    // on, "hold" keeps the full value until the key at 4.
    EXPECT_NEAR(at(1).bones[0].degrees, -360, 0.01);
    EXPECT_EQ(at(3.9f).bones[0].degrees, -720);
    // Alpha falls from 1 to 0 over two seconds, and the part stays until the null key at 2 takes
    // it away.
    EXPECT_EQ(at(1).slots[0], (SlotPose{0, {1, 0, 0, 0.5f}}));
    EXPECT_FALSE(at(2).slots[0].part);
}

TEST(Skeleton, DrawsAShiftedPartInPlaceAndTurnsItAboutItsBonesPivot) {
    Skeleton skeleton(SkeletonFrom(R"({"sheet": "s", "bones": [{"name": "a", "pivot": [0, -100]}],
        "slots": [{"name": "far-hat", "bone": "a"}], "shifts": {"far-*": [-300, 0]}})"));
    // The part lies 300 units left of its place on the sheet, so drawing it in place moves it 3
    // units right.
    EXPECT_THAT(skeleton.Bounds()->Center(), IsAt(3, 0));

    skeleton.pose.bones[0].degrees = 90;
    skeleton.scale = {-2, 1};
    skeleton.UpdateWorldTransforms();
    // The pivot is (0, 1) in the world. The centre is (3, -1) from it, which turned by 90 degrees
    // is (1, 3), so it lands on (1, 4), and the scale of -2 makes that (-2, 4).
    EXPECT_THAT(skeleton.Bounds()->Center(), IsAt(-2, 4));
}

TEST(Skeleton, ShowsThePartsOfItsSkinAndALaterSkinWinsInAComposedOne) {
    Skeleton skeleton(Puppet());
    EXPECT_THAT(ShownBy(skeleton), ElementsAre(SquareNamed("body"), SquareNamed("eyes")));

    // Works on a copy, so that adding the blue skin leaves the puppet's red one as it was.
    auto both = std::make_shared<Skin>(*Puppet()->SkinNamed("red"));
    both->Add(*Puppet()->SkinNamed("blue"));
    skeleton.SetSkin(both);
    EXPECT_THAT(ShownBy(skeleton), ElementsAre(SquareNamed("blue-body")));

    Puppet()->Clip("blink")->Apply(0, skeleton.pose);
    // The shut eyes come from red, since adding blue replaces just the parts that blue has.
    EXPECT_THAT(ShownBy(skeleton), ElementsAre(SquareNamed("blue-body"), SquareNamed("red-shut")));
    EXPECT_RAISES(skeleton.SetSkin("green"), KeyNotFoundError, "green");
}

TEST(Skeleton, ALimbBendsToItsOwnSideAndStretchesOnlyWhenTooShort) {
    Skeleton skeleton(SkeletonFrom(R"({"sheet": "s", "slots": [], "bones": [
        {"name": "thigh", "pivot": [0, -800]}, {"name": "shin", "parent": "thigh", "pivot": [300, -400]},
        {"name": "ankle", "parent": "shin", "pivot": [0, 0]}, {"name": "foot"}],
        "limbs": [{"bones": ["thigh", "shin"], "reach": "foot"}]})"));
    // Hip (0, 8), knee (3, 4) and ankle (0, 0) give two bones of length 5. With the foot at (0, 2)
    // the span is 6, so the knee is 3 down and 4 out: (4, 5). At (0, -12) the span of 20 exceeds
    // 10, and the stretched limb has its knee midway.
    const std::array<Vector2, 2> footAndKnee[] = {{{{0, 0}, {3, 4}}}, {{{0, 2}, {4, 5}}}, {{{0, -12}, {0, -2}}}};
    for (const float facing : {1.0f, -1.0f}) {
        for (const auto& [foot, knee] : footAndKnee) {
            skeleton.scale.x = facing;
            skeleton.pose.bones[3].translation = foot;
            skeleton.UpdateWorldTransforms();
            // Mirroring must flip the side to which the knee bends.
            EXPECT_THAT(skeleton.World(1).origin, IsAt(knee.x * facing, knee.y));
            EXPECT_THAT(skeleton.World(2).origin, IsAt(foot.x, foot.y));
        }
    }
}

} // namespace

/*
 * Checks how SVG sheets are measured and drawn, and how mistakes in them are reported. A small
 * sheet is written to a temporary folder and parsed, and its frames and ink are compared with
 * numbers worked out by hand. SVG counts y downwards while the sheet answers with y upwards, so
 * each expected rectangle has its vertical range negated and swapped. The last test draws every
 * SVG file in the shipped art folder.
 */
#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"
#include "engine/Graphics/Svg/Sheet.h"
#include "tests/engine/Graphics/Swatches.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Graphics/Pixels.h"

#include <fstream>

namespace Engine {
namespace {

using namespace Testing;

// The view box runs from y -300 to 100, which becomes -100 to 300 with y up. The other numbers are
// chosen so that a forgotten translation, flip or stroke width changes an expected result.
constexpr std::string_view SampleSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -300 800 400">
  <defs><rect id="block" width="40" height="20"/></defs>
  <g id="framed" transform="translate(100, -250)">
    <rect x="5" width="90" height="60" fill="none"/>
    <rect x="10" y="10" width="20" height="20" fill="#00F"/>
  </g>
  <g transform="translate(500 50)" fill="#F00">
    <use id="nested" href="#block" opacity="0.5"/>
  </g>
  <g id="outlined"><rect x="-100" y="-50" width="50" height="30" fill="none" stroke="#000" stroke-width="4"/></g>
  <g id="doubled" transform="scale(2)"><rect width="9" height="9" fill="none"/><rect width="5" height="5"/></g>
</svg>)svg";

class SheetTest : public testing::Test {
public:
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test opens the file.
    SheetTest() { std::ofstream(file) << SampleSheet; }

    // Declared before the path, whose initialiser needs the folder.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "sample.svg";
};

TEST_F(SheetTest, FramesAndInkAreInTheSheetsSpaceWithYUp) {
    const Sheet sheet(file);
    EXPECT_THAT(*sheet.Frame(""), IsAbout({{-200, -100}, {600, 300}}, 0));
    // The unpainted rect serves as the frame: x is 100 + 5 to 195, and y is -250 to -190, flipped
    // to 190 to 250. The used block, the stroked rect and the scaled group below give no frame.
    EXPECT_THAT(*sheet.Frame("framed"), IsAbout({{105, 190}, {195, 250}}, 0));
    for (const char* id : {"nested", "outlined", "doubled"})
        EXPECT_FALSE(sheet.Frame(id)) << id;
    EXPECT_THAT(sheet.MeasureInk("nested"), IsAbout({{500, -70}, {540, -50}}, 0.01f));
    // The stroke of 4 reaches 2 beyond the rect on each side, so x -100 to -50 becomes -102 to
    // -48.
    EXPECT_THAT(sheet.MeasureInk("outlined"), IsAbout({{-102, 18}, {-48, 52}}, 0.01f));
}

TEST_F(SheetTest, AnElementIsDrawnAloneInItsPlaceWithWhatItInherits) {
    const Sheet sheet(file);
    DrawList list;
    list.Add(Sprite::Paint(*sheet.Frame(""), [&](cairo_t* context) { sheet.Draw(context, "nested"); }),
             Placed({200, 300}));
    const Snapshot snapshot = Snapshot::Of(list);
    // The ink at (500, -70) is moved by (200, 300) to (700, 230).
    EXPECT_THAT(InkBounds(snapshot), IsAbout({{700, 230}, {740, 250}}));
    // The red fill comes from the parent group and the opacity from the element itself, giving
    // half red over black.
    EXPECT_THAT(snapshot.At({720, 240}), LooksLike({0.5f, 0, 0}));
}

TEST(Sprite, MistakesNameTheFileAndThePlace) {
    EXPECT_RAISES(Sprite::Load("ui/nothing"), AssetError, "assets/art/ui/nothing.svg");
    EXPECT_RAISES(Sprite::Load("ui/icons#nothing"), AssetError, "#nothing");
    // The closing tag on the third line does not match the open group, so that line is the one
    // reported.
    EXPECT_RAISES(SheetOutline::Parse("<svg>\n<g>\n</svg>", "bad.svg"), AssetError, "line 3");
    EXPECT_RAISES(SheetOutline::Parse("<svg/>", "bad.svg"), AssetError, "view box");
    EXPECT_RAISES(SheetOutline::Parse("", "bad.svg"), AssetError, "bad.svg");
}

TEST(Sprite, EveryShippedFileDraws) {
    const LogRecorder log;
    const std::filesystem::path art = Files::Shipped("assets/art");
    for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
        if (file.path().extension() != ".svg")
            continue;
        // Sprites are loaded by their path below the art folder, without the extension.
        const std::string name = file.path().lexically_relative(art).replace_extension();
        DrawList list;
        list.Add(Sprite::Load(name), Rect{{0, 0}, {120, 120}}, {});
        // A picture that paints nothing would look the same as an empty draw list.
        EXPECT_NE(Snapshot::Of(list), Snapshot::Of({})) << name;
    }
}

} // namespace
} // namespace Engine

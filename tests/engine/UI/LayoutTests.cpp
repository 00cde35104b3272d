/*
 * Builds small trees of boxes, labels and layout groups and compares their rectangles with values
 * worked out by hand. The screen starts at 1920 by 1080, where canvas units and pixels agree;
 * after a resize, ScreenRect() is in pixels while Size() and the offsets stay in canvas units.
 * Rectangles are mostly read straight after a change, with no frame in between, so reading one has
 * to give the updated layout.
 */
#include "tests/engine/UI/Widgets.h"

namespace Engine::UI {
namespace {

using UILayout = UITest;

TEST_F(UILayout, AnchorsFollowEveryShapeOfScreen) {
    Ref<RectTransform> corner;
    Ref<RectTransform> rightHalf;
    Show([&](SceneObject& root) {
        corner = AddBox(root).Place(Anchor::TopRight, {-20, -20}, {200, 100});
        rightHalf = AddBox(root.AddChild("Plain")).Stretch({.left = 10, .top = 40}, Anchor::Bottom, Anchor::TopRight);
    });
    EXPECT_THAT(corner->ScreenRect(), IsRect(1700, 960, 1900, 1060));
    EXPECT_THAT(rightHalf->ScreenRect(), IsRect(970, 0, 1920, 1040));

    Resize(1200, 540);
    // The canvas is now 2400 by 1080 at half scale, so the margin of 20 becomes 10 pixels: 1200 -
    // 10 = 1190.
    EXPECT_THAT(corner->ScreenRect(), IsRect(1090, 480, 1190, 530));
    EXPECT_EQ(rightHalf->Size(), Vector2(1190, 1040));

    Resize(720, 1080);
    EXPECT_EQ(Canvas::Size(), Vector2(1440, 2160));

    rightHalf->SetOffsetMax({-100, rightHalf->OffsetMax().y});
    // Still at half scale: left is (720 + 10) / 2 = 365, right is (1440 - 100) / 2 = 670.
    EXPECT_THAT(rightHalf->ScreenRect(), IsRect(365, 0, 670, 1060));
}

TEST_F(UILayout, SizesAndPositionsAreRightInAStartCallback) {
    struct Reader : Component {
        void OnStart() override {
            position = GetTransform().Position();
            size = Owner().Get<RectTransform>().Size();
        }
        Vector2 position{0};
        Vector2 size{0};
    };
    Ref<Reader> reader;
    Show([&](SceneObject& root) {
        root.Add<RowLayout>();
        AddBox(root).SetWidth(420);
        reader = root.AddChild("Rest").Add<Reader>();
        reader->Owner().Add<Image>();
    });
    EXPECT_EQ(reader->size, Vector2(1500, 1080));
    EXPECT_EQ(reader->position, Vector2(1170, 540));
}

TEST_F(UILayout, APositionSetOnTheTransformHolds) {
    Ref<RectTransform> shaken;
    SceneObject& canvas =
        Show([&](SceneObject& root) { shaken = AddBox(root).Place(Anchor::Right, {0, 0}, {10, 10}); });
    const Template stone("Stone",
                         [](SceneObject& root) { RectTransform::Of(root).Place(Anchor::Top, {0, 0}, {8, 8}); });
    Transform& placed = Instantiate(stone, canvas).GetTransform();
    placed.SetPosition({300, 200, 0});
    shaken->GetTransform().SetPosition({1900, 540, 0});

    AddBox(canvas);
    Step();
    EXPECT_EQ(placed.Position(), Vector3(300, 200, 0));
    // The position is turned into an offset from the anchor, 1900 - 1920 = -20, so the box follows
    // the right edge to 2380 after the resize.
    EXPECT_EQ(shaken->AnchoredPosition(), Vector2(-20, 0));

    Resize(2400, 1080);
    Step();
    EXPECT_EQ(shaken->GetTransform().Position().x, 2380);
    shaken->SetAnchoredPosition({0, 0});
    EXPECT_EQ(shaken->ScreenRect().max.x, 2400);
}

TEST_F(UILayout, ARowSharesItsRoomSkipsWhatIsOffAndMirrors) {
    std::vector<Ref<RectTransform>> boxes;
    Ref<RowLayout> row;
    Show([&](SceneObject& root) {
        SceneObject& bar = AddBox(root).Place(Anchor::BottomLeft, {0, 0}, {1000, 100}).Owner();
        row = bar.Add<RowLayout>(LineSettings{.spacing = 10, .padding = {.left = 80}, .alignment = Anchor::Top});
        boxes = {AddBox(bar).SetSize({100, 40}), AddBox(bar), AddBox(bar).SetFlex(3), AddBox(bar).IgnoreLayout()};
    });
    // After padding, two gaps and the fixed box, 1000 - 80 - 20 - 100 = 800 is left, shared 1 to 3
    // as 200 and 600. The fourth box takes no part and still fills the bar.
    EXPECT_THAT(boxes[0]->ScreenRect(), IsRect(80, 60, 180, 100));
    EXPECT_THAT(boxes[1]->ScreenRect(), IsRect(190, 0, 390, 100));
    EXPECT_THAT(boxes[2]->ScreenRect(), IsRect(400, 0, 1000, 100));
    EXPECT_THAT(boxes[3]->ScreenRect(), IsRect(0, 0, 1000, 100));

    boxes[1]->Owner().SetActive(false);
    row->SetMirrored(true);
    // Mirroring moves the padding to the right as well: 1000 - 80 = 920. The box that is off gives
    // up its gap too, so the last one gets 920 - 100 - 10 = 810.
    EXPECT_THAT(boxes[0]->ScreenRect(), IsRect(820, 60, 920, 100));
    EXPECT_THAT(boxes[2]->ScreenRect(), IsRect(0, 0, 810, 100));
}

TEST_F(UILayout, AColumnFitsAGridThatFitsItsCells) {
    Ref<RectTransform> column;
    Ref<GridLayout> grid;
    Ref<RectTransform> last;
    Show([&](SceneObject& root) {
        column = AddBox(root).Place(Anchor::TopLeft, {0, 0}, {360, 0}).SetFit(Fit::Height);
        column->Owner().Add<ColumnLayout>(LineSettings{.spacing = 5, .padding = Insets::All(20)});
        AddBox(column->Owner()).SetHeight(35);
        SceneObject& cells = AddBox(column->Owner()).SetFit(Fit::Height).Owner();
        grid = cells.Add<GridLayout>(GridSettings{.cellSize = {100, 50}, .spacing = {10, 10}});
        for (int cell = 0; cell < 5; ++cell)
            last = AddBox(cells.AddChild("Holder"));
    });
    // Three cells and two gaps just fill the inner width of 320, so five cells make two rows: 20 +
    // 35 + 5 + 110 + 20 = 190.
    EXPECT_EQ(column->Size().y, 190);
    EXPECT_THAT(last->ScreenRect(), IsRect(130, 910, 230, 960));

    grid->SetSpacing({20, 10});
    // Three columns would now need 340, so the grid drops to two, with three rows 170 high. The
    // block of 220 is centred in 320, which puts its left edge at 20 + 50 = 70.
    EXPECT_EQ(column->Size().y, 250);
    EXPECT_THAT(last->ScreenRect(), IsRect(70, 850, 170, 900));
}

TEST_F(UILayout, AFittedLabelGrowsWithItsText) {
    Ref<Label> label;
    Show([&](SceneObject& root) {
        label = AddLabel(root, "One");
        label->SetWrapping(true);
        label->Rectangle().SetWidth(300).SetFit(Fit::Height);
    });
    const float oneLine = label->Rectangle().Size().y;
    label->SetText("One grumkin, two grumkins, three");
    EXPECT_GT(label->Rectangle().Size().y, 2 * oneLine);
}

} // namespace
} // namespace Engine::UI

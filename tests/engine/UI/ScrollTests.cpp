/*
 * Drags, flings and wheels a list of tiles and reads how far its content has moved. The distance
 * runs from 0 at the top to 3000 - 400 = 2600 at the bottom, and a drag can pull it past an end
 * for a while. Tiles and list share the same pointer input, so a gesture ends either as a click on
 * a tile or as movement.
 */
#include "engine/Graphics/Frame.h"
#include "tests/engine/UI/Widgets.h"

namespace Engine::UI {
namespace {

/// Thirty tiles, each 100 high, in a view that is 400 high.
class UIScroll : public UITest {
public:
    UIScroll() {
        Show([this](SceneObject& root) {
            view = MakeList(AddBox(root).SetSize({400, 400}).Owner());
            for (int index = 0; index < 30; ++index) {
                Button& tile = *tiles.emplace_back(AddControl(view->content->Owner()));
                tile.Keep(tile.OnClick([this, index] { clicked.push_back(index); }));
            }
        });
    }

    float Scrolled() const { return view->content->AnchoredPosition().y; }
    void Settle() const {
        RunUntil([this] { return !view->IsMoving(); }, 5s);
    }

    // The view spans 340 to 740, so Low is 360 below its top, on tile 3, and a drag from Low to
    // High covers 300.
    static constexpr Vector2 Low{960, 380};
    static constexpr Vector2 High{960, 680};

    Ref<ScrollView> view;
    std::vector<Ref<Button>> tiles;
    std::vector<int> clicked;
};

TEST_F(UIScroll, AWobbleIsATapButADragMovesTheTileWithoutClickingIt) {
    Drag(Low, Low + Vector2(3, 5));
    EXPECT_EQ(clicked, std::vector{3});

    PressAt(Low);
    MoveTo(High + Vector2(50, 0));
    EXPECT_EQ(tiles[3]->State().Value(), SelectionState::Normal);
    // Holding still uses up the speed of the drag; without this pause the release would fling the
    // list past 300.
    Step(30);
    Release();
    Settle();
    EXPECT_NEAR(Scrolled(), 300, 1);
    EXPECT_EQ(view->content->AnchoredPosition().x, 0);
    EXPECT_EQ(clicked, std::vector{3});
}

TEST_F(UIScroll, AFlungListFliesOnEvenInAPauseAndAPressCatchesIt) {
    Time::SetScale(0);
    Drag(Low, High);
    Step(10);
    EXPECT_GT(Scrolled(), 500);

    TapAt(Low);
    const float caughtAt = Scrolled();
    Step(30);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UIScroll, TheEndsGiveWayAndSpringBackAtAnyFrameRate) {
    for (const Seconds frame : {Seconds(1.0f / 240), Seconds(0.25f)}) {
        frameTime = frame;
        view->SetVerticalNormalizedPosition(1);
        Drag(High, Low);
        EXPECT_TRUE(Scrolled() < 0 && Scrolled() > -300);
        Settle();
        Step();
        EXPECT_NEAR(Scrolled(), 0, 3);
    }
}

TEST_F(UIScroll, TheWheelAndOtherCodeMoveItWithinTheEnds) {
    EXPECT_EQ(view->NormalizedPosition(), Vector2(0, 1));
    TurnWheel(Low, {0, -2});
    // Two notches move 320, so one is worth 160. The hundred below would overshoot and stop at the
    // end.
    EXPECT_EQ(Scrolled(), 320);
    TurnWheel(Low, {0, -100});
    EXPECT_EQ(Scrolled(), 2600);
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(Scrolled(), 1300);

    Drag(Low, High);
    view->content->GetTransform().SetLocalPosition(Vector2(0, 700));
    Step(10);
    // Local positions count from the middle of the view, whose top is 200 higher: 700 - 200 = 500.
    // Setting one also ends the fling, or ten frames would have carried the list on.
    EXPECT_EQ(Scrolled(), 500);

    for (std::size_t index = 2; index < tiles.size(); ++index)
        Destroy(tiles[index]->Owner());
    Step(2);
    // Two tiles are 200 high, less than the view, which leaves no range to scroll.
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(UIScroll, ATileOutOfViewIsNeitherDrawnNorTappableUntilScrolledTo) {
    EXPECT_THROW(Tap(tiles.back()), Error);
    DrawList list;
    Frame::Compose(list);
    EXPECT_LE(list.Quads().size(), 6);

    for (const int index : {29, 12, 0}) {
        ScrollIntoView(tiles[index]);
        Tap(tiles[index]);
    }
    EXPECT_EQ(clicked, (std::vector{29, 12, 0}));
}

} // namespace
} // namespace Engine::UI

#include "core/System/DragDrop/DragObject2D.h"
#include "engine/Graphics/Camera.h"
#include "tests/support/Stage/Stage.h"

namespace Ondrel::Core {
namespace {

/// Two slots at x = -3 and x = 3, and two pieces above them.
class DragDropTest : public Testing::Stage {
public:
    DragDropTest() {
        piece.Keep(piece.OnReturnToBeforeDragPositionEvent().Subscribe([this] { events += "returned "; }));
        piece.Keep(piece.OnAfterDragPositionSetEvent().Subscribe([this] { events += "settled "; }));
        left.Keep(left.OnDropEvent().Subscribe([this] { events += "dropped "; }));
        left.Keep(left.OnTakeEvent().Subscribe([this](DragObject2D&) { events += "taken "; }));
        Step();
    }

    template <class T>
    static T& AddAt(Vector2 position) {
        SceneObject& object = Scenes::Active().AddChild("Thing");
        object.GetTransform().SetLocalPosition(position);
        object.Add<BoxCollider2D>();
        return object.Add<T>();
    }

    static DragObject2D& AddPiece(Vector2 position) {
        auto& added = AddAt<DragObject2D>(position);
        added.dragObjectCollider = added.Owner().Get<Collider2D>();
        added.lerpTimeForAutoReturn = 500ms;
        return added;
    }

    static bool IsAt(const Component& thing, Vector2 place) {
        return glm::distance(Vector2(thing.GetTransform().Position()), place) < 0.001f;
    }

    Vector2 OnScreen(Vector2 place) const { return camera.WorldToScreen().Point(place); }

    void Carry(const DragObject2D& carried, Vector2 place) {
        PressAt(OnScreen(carried.GetTransform().Position()));
        MoveTo(OnScreen(place));
        Release();
    }

    Camera& camera = Scenes::Active().AddChild("Camera").Add<Camera>();
    DropObject2D& left = AddAt<DropObject2D>({-3, 0});
    DropObject2D& right = AddAt<DropObject2D>({3, 0});
    DragObject2D& piece = AddPiece({-3, 3});
    DragObject2D& other = AddPiece({3, 3});
    std::string events;
};

TEST_F(DragDropTest, APieceStaysWhereItIsDroppedAndGlidesBackFromNowhereUntouchably) {
    Carry(piece, {-3, 0.25f});
    EXPECT_EQ(std::exchange(events, {}), "dropped settled ");
    EXPECT_EQ(left.AttachedDragObject.Get(), &piece);

    Carry(piece, {0, -3});
    Carry(piece, {3, 0});
    Run(600ms);
    EXPECT_EQ(events, "taken returned settled ");
    EXPECT_TRUE(IsAt(piece, {-3, 0.25f}));
    EXPECT_FALSE(piece.AttachedDropObject);
    EXPECT_TRUE(left.IsAvailableForDrop());
    EXPECT_TRUE(right.IsAvailableForDrop());
}

TEST_F(DragDropTest, PiecesSwapPlacesAndSlots) {
    Carry(piece, {-3, 0});
    Carry(other, {3, 0});
    Carry(piece, {3, 0.25f});
    Run(600ms);
    EXPECT_TRUE(IsAt(piece, {3, 0}));
    EXPECT_TRUE(IsAt(other, {-3, 0}));
    EXPECT_EQ(right.AttachedDragObject.Get(), &piece);
    EXPECT_EQ(other.AttachedDropObject.Get(), &left);
    EXPECT_TRUE(left.HasDragObject.Value());

    PressAt(OnScreen({-3, 0}));
    EXPECT_TRUE(other.IsDragged());
    Release();
}

TEST_F(DragDropTest, ALockedSlotAndAPieceThatMayNotBeSwappedWithSendItBack) {
    left.SetLocked(true);
    piece.disableSwap = true;
    for (const Vector2 place : {Vector2(-3, 0), Vector2(3, 3)}) {
        Carry(piece, place);
        Run(600ms);
        EXPECT_EQ(std::exchange(events, {}), "returned settled ");
        EXPECT_TRUE(IsAt(piece, {-3, 3}));
    }

    other.GetTransform().SetPosition({3, 0, 0});
    Carry(piece, {3, 0});
    EXPECT_EQ(right.AttachedDragObject.Get(), &piece);
}

TEST_F(DragDropTest, ASecondFingerNeitherMovesNorDropsThePiece) {
    PressAt(OnScreen({-3, 3}));
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up})
        Send(PointerInput{action, OnScreen({-3.25f, 3}), pointerId + 1});
    EXPECT_TRUE(piece.IsDragged());
    EXPECT_TRUE(IsAt(piece, {-3, 3}));
    Release();
}

TEST_F(DragDropTest, EitherPieceMayBeDestroyedDuringAGlide) {
    Carry(piece, {3, 3});
    Destroy(other.Owner());
    Run(600ms);
    EXPECT_EQ(std::exchange(events, {}), "settled ");

    Carry(piece, {0, -3});
    Destroy(piece.Owner());
    Run(600ms);
    EXPECT_EQ(events, "");
}

} // namespace
} // namespace Ondrel::Core

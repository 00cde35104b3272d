/*
 * Checks how an image fills its rectangle in each mode and how its colour combines with other
 * tints. Geometry is read from the quads of a composed frame, colours from a rendered snapshot.
 * The steps within a test build on each other, as the image keeps its mode, size and borders.
 */
#include "engine/Graphics/Frame.h"
#include "tests/engine/UI/Widgets.h"

namespace Engine::UI {
namespace {

using Testing::LooksLike;

class UIImage : public UITest {
public:
    /// An image of 400 by 200 in the bottom left corner.
    UIImage() {
        Show([this](SceneObject& root) {
            image = AddBox(root).Place(Anchor::BottomLeft, {0, 0}, {400, 200}).Owner().Get<Image>();
        });
    }

    /// Where each quad lands on the screen.
    static std::vector<Rect> Drawn() {
        DrawList list;
        Frame::Compose(list);
        std::vector<Rect> rects;
        for (const Quad& quad : list.Quads())
            rects.push_back(quad.toScreen.Bounds(quad.target).Intersection(quad.clip));
        return rects;
    }

    Ref<Image> image;
};

TEST_F(UIImage, EachModeFitsThePictureInItsOwnWay) {
    using testing::Contains;
    using testing::ElementsAre;
    using testing::SizeIs;
    // The picture is blank, as only its size of 150 by 150 matters here.
    image->SetSprite(Sprite::Paint({{0, 0}, {150, 150}}, [](cairo_t*) {}));

    image->mode = ImageMode::KeepAspect;
    EXPECT_THAT(Drawn(), ElementsAre(IsRect(100, 0, 300, 200)));

    image->mode = ImageMode::Tiled;
    // It takes 3 columns and 2 rows to cover 400 by 200. The top right tile is cut to 100 by 50.
    EXPECT_THAT(Drawn(), AllOf(SizeIs(6), Contains(IsRect(300, 150, 400, 200))));

    image->mode = ImageMode::Sliced;
    image->borders = {10, 20, 30, 40};
    // The borders are left, top, right and bottom, which leaves 10 to 370 across and 40 to 180 up
    // for the middle.
    EXPECT_THAT(Drawn(), AllOf(SizeIs(9), Contains(IsRect(10, 40, 370, 180))));
    image->Rectangle().SetHeight(30);
    // Top and bottom need 60 but have 30, so all borders are halved, the left one to 5 and the
    // bottom one to 20. No height is left for the middle row, hence 6 quads.
    EXPECT_THAT(Drawn(), AllOf(SizeIs(6), Contains(IsRect(0, 0, 5, 20))));

    image->mode = ImageMode::Cover;
    image->fillAmount = 0.25f;
    image->fillOrigin = Anchor::Right;
    // A quarter of the width of 400, counted from the right, starts at 300.
    EXPECT_THAT(Drawn(), ElementsAre(IsRect(300, 0, 400, 30)));
}

TEST_F(UIImage, ItsColourTheStateTintAndGroupsMultiply) {
    constexpr Vector2 Inside{100, 100};
    Resize(960, 540);
    image->Rectangle().SetHeight(400);
    image->SetColor({1, 1, 0});
    image->Owner().Parent()->Add<CanvasGroup>().SetAlpha(0.5f);
    auto& button = image->Owner().Add<Button>();
    button.targetGraphic = image;
    button.colors.pressedColor = {0, 1, 1};
    // This point lies outside the image and gives the colour that shows through at half alpha.
    const Color background = Snapshot::Take().At({900, 500});
    EXPECT_THAT(Snapshot::Take().At(Inside), LooksLike(Lerp(background, Color{1, 1, 0}, 0.5f)));

    // The fade to the pressed colour has to run while game time stands still.
    Time::SetScale(0);
    PressAt(Inside);
    Run(button.colors.fadeDuration);
    // Yellow times the pressed cyan leaves green, and the group's alpha still halves it.
    EXPECT_THAT(Snapshot::Take().At(Inside), LooksLike(Lerp(background, Color{0, 1, 0}, 0.5f)));
}

} // namespace
} // namespace Engine::UI

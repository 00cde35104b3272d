/*
 * Checks that text on a live canvas reacts to later changes of its string, rectangle, digits and
 * locale. Each test builds its label through ShowIn, then changes its inputs step by step and
 * reads the result back, mostly without running a frame. The digit setting and the current
 * localization are shared by the whole process, so a change made for one label can reach the next
 * test.
 */
#include "engine/Localization/Localization.h"
#include "engine/Localization/Writing.h"
#include "engine/UI/Label.h"
#include "engine/UI/LocalizedText.h"
#include "engine/UI/MathLabel.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Graphics/Pixels.h"
#include "tests/support/Stage/Stage.h"

#include <fstream>

namespace Engine::UI {
namespace {

class LabelTest : public Testing::Stage {
protected:
    // The destructor also runs after a failed test, so the digits can't leak into a later one.
    ~LabelTest() override { Writing::SetEasternArabicDigits(false); }

    template <class T, class... Args>
    T& ShowIn(Vector2 size, Args... arguments) const {
        SceneObject& object = Show([](SceneObject&) {}).AddChild("Label");
        RectTransform::Of(object).Place(Anchor::Center, {0, 0}, size);
        return object.Add<T>(arguments...);
    }
};

TEST_F(LabelTest, TheChosenSizeFollowsTheTextTheRectangleAndTheLargestSize) {
    Label& label = ShowIn<Label>({300, 100}, "Go", TextStyle{.size = 80, .minSize = 10});
    EXPECT_EQ(label.FontSize(), 80);

    label.SetText("Multiplication");
    const float shrunk = label.FontSize();
    EXPECT_LT(shrunk, 60);
    label.Rectangle().SetWidth(900);
    EXPECT_EQ(label.FontSize(), 80);
    label.SetFontSize(shrunk);
    EXPECT_EQ(label.FontSize(), shrunk);
}

TEST_F(LabelTest, AFittedRectangleFollowsTheTextAndTheDigits) {
    Label& label = ShowIn<Label>({300, 100}, "1", TextStyle{.size = 50, .wraps = true});
    label.Rectangle().SetFit(Fit::Height);
    // One line is 1.2 times the font size: 50 gives 60. The 180 below therefore means at least
    // three lines.
    EXPECT_FLOAT_EQ(label.Rectangle().Size().y, 60);
    label.SetText("Each right answer sends a star");
    EXPECT_GE(label.Rectangle().Size().y, 180);
    EXPECT_TRUE(label.Layout().Fits());

    label.SetText("111");
    label.Rectangle().SetFit(Fit::Both);
    const float western = label.Rectangle().Size().x;
    Writing::SetEasternArabicDigits(true);
    EXPECT_GT(label.Rectangle().Size().x, western);
}

TEST_F(LabelTest, AMathLabelIsDrawnWithinItsRectangleAtTheFitScaleThatItReports) {
    MathLabel& label = ShowIn<MathLabel>({400, 300}, R"(\(\rubik7\))", 150);
    EXPECT_EQ(label.FitScale(), 1);

    label.SetText(R"(\(\rubik{12}^{2}\:+\:\frac{1}{2}\:=\:?\))");
    Step();
    const Snapshot fitted = Snapshot::Take();
    // The corner pixel supplies the background colour; what differs from it counts as ink.
    const Rect ink = Testing::InkBounds(fitted, fitted.At({0, 0}));
    EXPECT_EQ(label.Rectangle().ScreenRect().Intersection(ink), ink);
    EXPECT_NEAR(ink.Size().x, label.Rectangle().ScreenRect().Size().x, 10);

    // FontSize() stays at the chosen size while FitScale() shrinks the drawing. With their product
    // as the new size nothing is left to shrink, so the scale returns to 1.
    label.SetFontSize(label.FontSize() * label.FitScale());
    EXPECT_NEAR(label.FitScale(), 1, 0.001f);
}

TEST_F(LabelTest, ALocalizedTextAndTheWritingFollowTheLocale) {
    const Testing::TemporaryFolder tables;
    std::ofstream(tables.Path() / "en.json") << R"({"level": "Level {0}"})";
    std::ofstream(tables.Path() / "he.json") << R"({"level": "שלב {0}"})";
    Localization& localization = Localization::Current();
    localization.UseTables(tables.Path());
    localization.SetSelectedLocale({{"en"}});

    Label& label = ShowIn<Label>({300, 100});
    auto& localized = label.Owner().Add<LocalizedText>(LocalizedString{"level", {"1"}});
    EXPECT_EQ(label.Text(), "Level 1");
    localized.SetString({"level", {"2"}});
    localization.SetSelectedLocale({{"he"}});
    EXPECT_EQ(label.Text(), "שלב 2");
    EXPECT_TRUE(Writing::Current().IsRightToLeft());

    // The locale changes while the object is off, so the text has to catch up when it is switched
    // on again.
    label.Owner().SetActive(false);
    localization.SetSelectedLocale({{"en"}});
    label.Owner().SetActive(true);
    EXPECT_EQ(label.Text(), "Level 2");
}

} // namespace
} // namespace Engine::UI

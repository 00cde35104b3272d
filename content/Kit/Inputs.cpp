/*
 * Makes scrolling views, dropdowns and text fields. Scroller is the base: it clips a view and lets
 * its content grow along one axis, and the dropdowns' lists are built on it. Both kinds of
 * dropdown differ in their button but share AddList, which hangs a hidden list below the button
 * and gives the dropdown a template for its options. A text field lights up its box by following
 * its own selection state.
 */
#include "content/Kit/Inputs.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Kit/Buttons.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"

namespace Content::Kit {
namespace {

constexpr float ThumbMargin = 24;
constexpr float FadeDepth = 44;
constexpr float OptionHeight = 120;
/// Clear of the panel's frame and of the shade along its foot.
constexpr Insets ListPadding{20, 28, 20, 40};

/// Half an option more than fit, so that a longer list shows that it goes on.
constexpr float ListHeight = 6.5f * OptionHeight + ListPadding.top + ListPadding.bottom;

class ScrollThumb final : public Component {
public:
    Ref<UI::ScrollView> view;

private:
    // The position is 1 at the top and 0 at the bottom. With a viewport of 1000 and a thumb of 200
    // the travel is 1000 - 200 - 48 = 752, so the shift goes from 0 through -376 halfway to -752.
    // It runs late in the frame, after ordinary updates may have moved the content.
    void OnLateUpdate() override {
        auto& thumb = UI::RectTransform::Of(Owner());
        const float travel = view->Viewport().Size().y - thumb.Size().y - 2 * ThumbMargin;
        thumb.SetShift({0, (view->NormalizedPosition().y - 1) * travel});
    }
};

// The highlight is the checkmark, so only the chosen option is lit. It is made before the label,
// which is thus drawn on top of it.
void BuildOption(SceneObject& root) {
    const Widget option = Node(root).Height(OptionHeight).Add<UI::Toggle>();
    const Widget highlight = Shape(option, "rounded-medium").Stretch(Insets::Symmetric(0, 6));
    highlight->SetColor(Palette::Sun);
    option->checkmark = highlight;
    Label(option, "Name").Stretch(Insets::Symmetric(16, 4));
    AddPressSound(*option);
}

void AddList(Widget<UI::Dropdown> dropdown) {
    constexpr float BeyondAnyScreen = 10'000;
    const Node list = dropdown.Child("List").Hidden();
    // A child of the list, so it comes and goes with it. It reaches far past the list on all sides
    // to cover the screen whatever the button's place, and lets the pointer through, so it does
    // not catch presses itself.
    auto& dimmer = list.Child("Dimmer").Stretch(Insets::All(-BeyondAnyScreen)).Add<UI::Image>();
    dimmer.SetColor(Palette::Dimmer);
    dimmer.blocksPointer = false;
    Shape(list, "panel");
    Vastrum::Timeline::Storyboard(list, TimeMode::Unscaled)
        .Fade(dimmer.Owner(), 0, 1, {0ms, 140ms})
        .Scale(list, 0.9f, 1, {0ms, 140ms})
        .AutoPlay();

    // Anchored to the button's bottom edge with its pivot at the top, the list hangs below the
    // button and is as wide as it. The height is 6.5 * 120 + 28 + 40 = 848.
    list.Rect().SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetPivot(Anchor::Top).SetHeight(ListHeight);
    const Scroller scroller(list);
    scroller.view.Stretch(ListPadding);
    // Added after the content, so that the fades are drawn over the options.
    scroller.AddFadedEnds(Palette::Cream);
    dropdown->list = list.Rect();
    // Room at both ends, so that the first and the last option can be scrolled out of the fades.
    dropdown->itemContainer = scroller.content.Column({.padding = Insets::Symmetric(0, 12)});
    dropdown->itemTemplate = Template("Option", BuildOption);
}

} // namespace

// `view` is declared before `content`, which is made as its child.
Scroller::Scroller(Node parent, Direction direction, std::string name)
    : view(parent.Child(std::move(name)).Add<UI::ScrollView>()), content(view.Child("Content")) {
    view.Add<UI::RectMask>();
    view->content = content.Rect();
    view->horizontal = direction == Horizontal;
    view->vertical = direction == Vertical;
    // Across the scrolling direction the content takes the view's size; along it, it starts at the
    // top or the left and is as long as its layout. Without the fit there would be nothing to
    // scroll.
    if (direction == Vertical)
        content.Stretch({}, Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top).Fit(UI::Fit::Height);
    else
        content.Stretch({}, Anchor::BottomLeft, Anchor::TopLeft).Pivot(Anchor::Left).Fit(UI::Fit::Width);
}

void Scroller::AddThumb() const {
    // This place is where the thumb rests at the top of the content. ScrollThumb shifts it down
    // from here, so the margin must be the one that its travel is reckoned with.
    const Widget thumb = Shape(view, "rounded-small").Place(Anchor::TopRight, {-4, -ThumbMargin}, {14, 200});
    thumb->spriteScale = 0.55f;
    thumb->SetColor(Palette::Thumb);
    thumb.Add<ScrollThumb>().view = view;
}

void Scroller::AddFadedEnds(Color background) const {
    for (const auto& [shape, end] : {std::pair{"fade-top", Anchor::Top}, std::pair{"fade-bottom", Anchor::Bottom}}) {
        // Both anchors lie on the same edge, so the strip spans the width, and the pivot on that
        // edge makes its 44 units reach inwards.
        const Widget fade = Shape(view, shape).Stretch({}, {0, end.y}, {1, end.y}).Pivot(end).Height(FadeDepth);
        fade->SetColor(background);
        fade->blocksPointer = false;
    }
}

Widget<UI::Dropdown> Dropdown(Node parent, std::string name, const std::string& icon) {
    const Widget dropdown = parent.Child(std::move(name)).Add<UI::Dropdown>();
    const Node line = Raised(*dropdown, "button", Tone::Quiet).face.Row({8, Insets::Symmetric(24, 8)});
    if (!icon.empty())
        Icon(line, icon, IconColorOn(Tone::Quiet), 60);
    dropdown->caption = Label(line, "Caption", {.size = 42, .minSize = 24, .wraps = true});
    Icon(line, "chevron-down", IconColorOn(Tone::Quiet), 44);
    AddList(dropdown);
    return dropdown.Height(Metrics::Control);
}

Widget<UI::Dropdown> RoundDropdown(Node parent, std::string name, const std::string& icon, float listWidth) {
    const Widget dropdown = parent.Child(std::move(name)).Add<UI::Dropdown>();
    Icon(Raised(*dropdown, "round", Tone::Quiet).face, icon, IconColorOn(Tone::Quiet));
    AddList(dropdown);
    // Must follow AddList, which makes the list and ties its width to the button. A round button
    // would leave the options too narrow to read.
    dropdown->list->SetWidth(listWidth);
    return dropdown.Size(Vector2(Metrics::Control));
}

Widget<UI::InputField> TextField(Node parent, std::string name, const std::string& placeholderKey) {
    const Widget field = parent.Child(std::move(name)).Add<UI::InputField>();
    const Ref<UI::Image> box = Shape(field, "field");
    // The box and the focused sprite are captured by value, since the callback outlives this
    // function. Leaving the field clears the override again.
    field->Keep(field->State().Subscribe([box, focused = ShapeSprite("field-focused")](UI::SelectionState state) {
        box->overrideSprite = state == UI::SelectionState::Selected ? focused : Sprite();
    }));

    const Node window = field.Child("Window").Stretch(Insets::Symmetric(32, 12));
    // Cuts off text that is longer than the field.
    window.Add<UI::RectMask>();
    field->placeholder = Text(window, placeholderKey, Type::FromStart(Type::Body), Palette::SoftInk);
    const Widget label = Label(window, "Text", {.size = 48, .alignment = {HorizontalAlignment::Left}});
    auto& caret = label.Child("Caret").Size({4, 60}).Add<UI::Image>();
    caret.SetColor(Palette::Ink);
    field->label = label;
    field->caret = caret;
    return field.Height(Metrics::Control);
}

} // namespace Content::Kit

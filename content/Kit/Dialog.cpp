/*
 * Builds dialog windows on a root object. DialogFrame lays a dimmed `content` under the root, a
 * window in it and a body column in that, and prepares the timelines that show and hide them.
 * Dialog adds the modal behaviour: its chained calls fill the body from top to bottom, and Bind
 * ties buttons to results. The timelines live on the root, so they can still play while `content`
 * is switched off.
 */
#include "content/Kit/Dialog.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "engine/UI/Canvas.h"
#include "game/App/Audio/AudioControls.h"

namespace Content::Kit {
namespace {

using Vastrum::Timeline::Storyboard;

/// Clear of the wooden frame, and of the ribbon that hangs over it.
constexpr Insets WindowPadding{72, 104, 72, 84};

Node AddDimmedScreen(SceneObject& root, int layer) {
    root.Add<UI::Canvas>(layer);
    // A soft bubble as the window pops up.
    root.Add<Ondrel::Audio::PlayUISoundOnEnable>().audioClip = AudioClip::Load("pop");
    const Node content = Node(root).Child("Content");
    content.Add<UI::Image>().SetColor(Palette::Dimmer);
    CountAsDialog(content);
    return content;
}

constexpr Seconds ShowDuration = 220ms;

// Shared by `show` and ShowFromHidden, so that both look the same. The dimmer has faded in after
// 140 ms, while the window goes on popping until ShowDuration.
Storyboard EaseIn(SceneObject& root, Node content, Node window) {
    return Storyboard(root, TimeMode::Unscaled)
        .Fade(content, 0, 1, {0ms, 140ms})
        .Pop(window, 0.8f, 1, {0ms, ShowDuration});
}

Node AddWindow(Node content, const std::string& titleKey, const DialogStyle& style) {
    // The height of 0 is only a start: Fit makes the window as high as its column.
    const Node window = content.Child("Window").Place(Anchor::Center, {0, -16}, {style.width, 0}).Fit();
    AddShape(window.Column({.padding = WindowPadding}), "dialog");
    // The ribbon is 240 narrower than the window, but at most 880: a window of 1040 gets 800, and
    // one of 1240 gets 880 and not 1000. It ignores the layout, or the column would stack it above
    // the body.
    Ribbon(window, titleKey, style.hue, std::min(style.width - 240, 880.0f))
        .node.IgnoreLayout()
        .At(Anchor::Top, {0, 44});
    FollowReadingDirection(window);
    return window;
}

} // namespace

// Members are initialised in the order of their declaration, and each builds on earlier ones: the
// window hangs in `content`, the body in the window, and the timelines move the first two.
DialogFrame::DialogFrame(SceneObject& root, const std::string& titleKey, const DialogStyle& style)
    : content(AddDimmedScreen(root, style.layer)),
      window(AddWindow(content, titleKey, style)),
      body(window.Child("Body").Column({.spacing = 28}).Fit()),
      show(EaseIn(root, content, window).Player()),
      hide(Storyboard(root, TimeMode::Unscaled)
               .Fade(content, 1, 0, {0ms, 160ms})
               .Scale(window, 1, 0.9f, {0ms, 160ms})
               .Player()) {}

// Each call adds another timeline to the root, so call it once for a dialog and keep the result.
TimelinePlayer& DialogFrame::ShowFromHidden() const {
    return EaseIn(show->Owner(), content, window).Show(content, {0ms, ShowDuration}).Player();
}

Node DialogFrame::Footer() const {
    if (SceneObject* footer = body.Object().FindChild("Footer"))
        return *footer;
    return body.Child("Footer").Row().Fit();
}

Widget<UI::Button> DialogFrame::AddCloseButton() const {
    // The negative insets make this layer reach 28 past the window at the sides and 32 at top and
    // bottom, so the cross sits over the frame's corner.
    const Node corner = window.Child("Corner").IgnoreLayout().Stretch(Insets::Symmetric(-28, -32));
    return RoundButton(corner.Row({.alignment = Anchor::TopRight}), "close", Tone::Danger);
}

void DialogFrame::AddDialogAnimations() const {
    SceneObject& root = show->Owner();
    root.Add<Vastrum::App::UI::ShowModalDialogUsingTimeline>().timeline = show;
    root.Add<Vastrum::App::UI::HideModalDialogUsingTimeline>().timeline = hide;
}

Dialog::Dialog(SceneObject& root, const std::string& titleKey, const DialogStyle& style)
    : DialogFrame(root, titleKey, style), dialog(root.Add<Vastrum::App::UI::OkCancelModalDialog>()) {
    dialog->contentObjects = {content};
    AddDialogAnimations();
}

const Dialog& Dialog::Picture(const std::string& id, float height) const {
    // Qualified, because the member function of the same name hides the kit's Picture here.
    Kit::Picture(body, id).Stretch().Height(height);
    return *this;
}

const Dialog& Dialog::Text(const std::string& key) const {
    Paragraph(body, key);
    return *this;
}

const Dialog& Dialog::Closable() const {
    Bind<DialogResult_Cancel>(AddCloseButton());
    return *this;
}

} // namespace Content::Kit

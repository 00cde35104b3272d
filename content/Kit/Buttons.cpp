/*
 * Makes the kit's buttons, toggles and checkboxes. Most go through Raised, which gives a control
 * its shape, a face to put things on, a press sound and a RaisedLook that swaps the sprite and
 * shifts the face as the control's state changes. Checkbox is flat and wires up its box and sound
 * itself. Builders set the size last and return the widget, so that callers can go on placing it.
 */
#include "content/Kit/Buttons.h"

#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "game/App/Audio/AudioControls.h"

namespace Content::Kit {
namespace {

/// Follows the state of a control with its shape and its face.
class RaisedLook final : public Component {
public:
    Ref<UI::Selectable> control;
    Ref<UI::Image> body;
    Ref<UI::RectTransform> face;
    Sprite pressed;
    Sprite disabled;
    float depth = 0;

private:
    // Needs `control` to be set by the time it runs. The subscription is kept by this component,
    // as its callback uses `this`.
    void OnCreated() override {
        Keep(control->State().Subscribe([this](UI::SelectionState state) { Show(state); }));
    }

    void Show(UI::SelectionState state) const {
        const bool isPressed = state == UI::SelectionState::Pressed;
        // States other than pressed and disabled clear the override, which brings the body's own
        // sprite back. A card has an empty `disabled` sprite, so it looks the same when it is
        // disabled.
        body->overrideSprite = isPressed ? pressed : state == UI::SelectionState::Disabled ? disabled : Sprite();
        face->SetShift({0, isPressed ? -depth : 0});
    }
};

/// The top of each raised shape, and how far it sinks.
struct Relief {
    Insets face;
    float depth;
};

// The last inset leaves the visible side of the shape free below the face. It must stay larger
// than the depth, so that the face sinks within the shape: 8 of 14 for "round", 10 of 26 for
// "card" and 10 of 18 for the rest.
Relief ReliefOf(const std::string& shape) {
    if (shape == "round")
        return {{0, 0, 0, 14}, 8};
    return {{0, 0, 0, shape == "card" ? 26.0f : 18.0f}, 10};
}

void AddCaption(Node face, const Caption& caption, Tone tone) {
    const Node line = face.Child("Caption").Stretch(Insets::Symmetric(28, 8)).Row({.spacing = 12});
    if (!caption.icon.empty())
        Icon(line, caption.icon, IconColorOn(tone));
    if (!caption.key.empty())
        Text(line, caption.key, Type::Button, TextColorOn(tone));
}

/// The icon is as large, for the size of the button, as it was drawn for.
Widget<UI::Image> RoundIcon(Node face, const std::string& icon, Tone tone, float buttonSize) {
    // A button of 128 gets an icon of 68, and one of 64 an icon of 34.
    return Icon(face, icon, IconColorOn(tone), buttonSize * 68 / 128);
}

} // namespace

// With a tone the sprite's name is the shape, a dash and the tone's name; without one it is the
// shape alone. The relief depends on the shape only. `body` has to be declared before `face`,
// since the face is made as its child.
Raised::Raised(UI::Selectable& control, const std::string& shape, std::optional<Tone> tone, const std::string& sound)
    : body(Shape(control.Owner(), tone ? shape + "-" + NameOf(*tone) : shape)),
      face(body.Child("Face").Stretch(ReliefOf(shape).face)) {
    auto& look = control.Owner().Add<RaisedLook>();
    look.control = control;
    look.body = body;
    look.face = face.Rect();
    // Relies on Shape naming its object after the sprite, so a new tone needs a pressed sprite
    // with the matching name.
    look.pressed = ShapeSprite(body.Object().name + "-pressed");
    look.disabled = tone ? ShapeSprite(shape + "-" + NameOf(Tone::Disabled)) : Sprite();
    look.depth = ReliefOf(shape).depth;
    AddPressSound(control, sound);
}

Widget<UI::Button> Button(Node parent, const Caption& caption, Tone tone) {
    const Widget button = parent.Child(caption.key.empty() ? caption.icon : caption.key).Add<UI::Button>();
    AddCaption(Raised(*button, "button", tone).face, caption, tone);
    return button.Height(Metrics::Control);
}

Widget<UI::Button> RoundButton(Node parent, const std::string& icon, Tone tone, float size) {
    const Widget button = parent.Child(icon).Add<UI::Button>();
    RoundIcon(Raised(*button, "round", tone).face, icon, tone, size);
    return button.Size(Vector2(size));
}

// Both icons lie on the same face. The toggle itself shows the "on" icon as its checkmark, and the
// subscription does the opposite for the "off" icon, so that just one is seen at a time.
Widget<UI::Toggle> RoundToggle(Node parent, const std::string& iconWhileOff, const std::string& iconWhileOn) {
    const Widget toggle = parent.Child(iconWhileOff).Add<UI::Toggle>();
    const Node face = Raised(*toggle, "round", Tone::Quiet).face;
    const Ref<SceneObject> off = RoundIcon(face, iconWhileOff, Tone::Quiet, Metrics::Control);
    const Widget on = RoundIcon(face, iconWhileOn, Tone::Quiet, Metrics::Control);
    on->SetColor(Palette::Alarm);
    toggle->checkmark = on.Hidden();
    toggle->Keep(toggle->Value().Subscribe([off](bool isOn) { off->SetActive(!isOn); }));
    return toggle.Size(Vector2(Metrics::Control));
}

Widget<UI::Toggle> Checkbox(Node parent, const std::string& key) {
    const Widget toggle = parent.Child(key).Row().Add<UI::Toggle>();
    const Widget box = Picture(toggle, "ui/shapes#checkbox").Size(Vector2(84));
    toggle->checkmark = Icon(box, "check", Palette::Ink, 60).Hidden();
    // State changes are drawn on the box, not on the text beside it.
    toggle->targetGraphic = box;
    Text(toggle, key, Type::FromStart(Type::Body));
    AddPressSound(*toggle);
    return toggle.Height(Metrics::Control);
}

void AddPressSound(UI::Selectable& control, const std::string& sound) {
    auto& player = control.Owner().Add<Ondrel::Audio::PlayUISoundOnPointerDown>();
    player.selectable = control;
    player.audioClip = AudioClip::Load(sound);
}

} // namespace Content::Kit

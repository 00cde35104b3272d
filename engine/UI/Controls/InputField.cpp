/*
 * Edits one line of text, held as bytes with a caret index into them. Typing, deleting and
 * `SetText` all pass through `Replace`, which changes the text and then moves the caret, and that
 * in turn refreshes the label. Focus is the selected flag of `Selectable`; the keyboard and press
 * subscriptions last from `Focus` to `Blur`. With focus the label holds a stretch around the
 * caret, without it the start of the text.
 */
#include "engine/UI/Controls/InputField.h"

#include "engine/Input/PointerRouter.h"
#include "engine/UI/Label.h"
#include "engine/Unicode/Unicode.h"

#include <algorithm>
#include <cctype>

namespace Engine::UI {
namespace {

using Unicode::StepBack;
using Unicode::StepOn;

/// More bytes than any field has room for, on either side of the caret.
constexpr std::size_t ShownReach = 256;
constexpr Seconds CaretBlinkPeriod = 1s;

std::string WithoutControlCharacters(std::string_view text) {
    std::string line(text);
    // `iscntrl` is undefined for negative values, which a plain `char` can have in a multi-byte
    // character, hence the unsigned byte.
    std::erase_if(line, [](unsigned char byte) { return std::iscntrl(byte); });
    return line;
}

} // namespace

void InputField::SetText(std::string_view newText) {
    Replace(0, text.size(), newText);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    label->SetLiteral(true);
    Show();
}

void InputField::OnUpdate() {
    if (!HasFocus())
        return;
    if (!CanBeUsed()) {
        Blur();
        return;
    }
    // Every caret move restarts the phase, so the caret stays visible while typing: 0.3 s after a
    // move it shows, 0.7 s after it is hidden.
    const double blinks = (Time::Now(TimeMode::Unscaled) - caretMovedAt) / CaretBlinkPeriod;
    caret->SetEnabled(glm::fract(blinks) < 0.5);
}

void InputField::OnDisable() {
    // Must come first: the base class clears the selected flag, after which `Blur` would return
    // early and leave the subscriptions and `wantsText` in place.
    Blur();
    Selectable::OnDisable();
}

void InputField::OnClicked(const PointerEvent& event) {
    const Vector2 point = label->GetTransform().LocalToWorld().Inverse().Point(event.position);
    // Worked out before `MoveCaret` cuts a new stretch and shifts `shownFrom`. With `shownFrom` at
    // 100, a hit at 5 in the label means byte 105.
    const std::size_t index = std::min(shownFrom + label->Layout().IndexAt(point), text.size());
    Focus();
    MoveCaret(index);
}

void InputField::Focus() {
    if (HasFocus())
        return;
    SetSelected(true);
    Input::Current().wantsText = true;
    whileFocused.Add(Input::Current().Received().Subscribe([this](const InputEvent& input) { OnInput(input); }));
    whileFocused.Add(PointerRouter::Current().Pressed().Subscribe([this](const PointerEvent& press) {
        if (PointerRouter::Current().PressTargetAt(press.position) != &Owner())
            Blur();
    }));
}

void InputField::Blur() {
    if (!HasFocus())
        return;
    whileFocused.Dispose();
    Input::Current().wantsText = false;
    // `Show` reads the focus, so the flag has to fall first for the caret to hide and the text to
    // return to its start.
    SetSelected(false);
    Show();
}

void InputField::OnInput(const InputEvent& input) {
    if (const auto* typed = std::get_if<TextInput>(&input))
        Replace(caretIndex, caretIndex, typed->text);
    else if (const auto* key = std::get_if<KeyInput>(&input))
        OnKey(key->key);
}

void InputField::OnKey(Key key) {
    switch (key) {
    case Key::Backspace: Replace(StepBack(text, caretIndex), caretIndex, ""); break;
    case Key::Delete: Replace(caretIndex, StepOn(text, caretIndex), ""); break;
    case Key::Left: MoveCaret(StepBack(text, caretIndex)); break;
    case Key::Right: MoveCaret(StepOn(text, caretIndex)); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(text.size()); break;
    case Key::Return:
    case Key::Escape: Blur(); break;
    default: break;
    }
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view inserted) {
    // Needs from <= to <= size. The copy is made before `text` changes, so `inserted` may be a
    // view of `text` itself. Typing x at 2 in abcd gives abxcd, with the caret at 3.
    const std::string line = WithoutControlCharacters(inserted);
    const bool isChange = text.compare(from, to - from, line) != 0;
    text.replace(from, to - from, line);
    MoveCaret(from + line.size());
    // Emitted last, when text and caret already agree, so a subscriber may read the field or set
    // it again.
    if (isChange)
        textChanged.Emit(text);
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex = index;
    caretMovedAt = Time::Now(TimeMode::Unscaled);
    // While disabled only the index is kept; `OnEnable` shows the result later.
    if (IsActiveAndEnabled())
        Show();
}

void InputField::Show() {
    const std::size_t middle = HasFocus() ? caretIndex : 0;
    // In 2000 bytes of ASCII with the caret at 1000, the label gets bytes 744 to 1256, and the
    // caret stands at 256 within it.
    shownFrom = StepBack(text, middle, ShownReach);
    label->SetText(text.substr(shownFrom, StepOn(text, middle, ShownReach) - shownFrom));
    if (placeholder)
        placeholder->SetActive(text.empty());
    caret->SetEnabled(HasFocus());
    if (HasFocus())
        PlaceCaret();
    else
        label->Rectangle().SetShift(Vector2(0));
}

void InputField::PlaceCaret() {
    const Rect box = label->Rectangle().GetRect();
    const Vector2 position = label->Layout().CaretAt(caretIndex - shownFrom).Center();
    caret->GetTransform().SetLocalPosition(position);

    // The text slides no further than keeps the caret in sight, and leaves no gap at its end.
    const float margin = caret->Rectangle().Size().x;
    // In a box from 0 to 100 with text 150 wide and a caret 2 wide, the overhang is 52. At the end
    // of the text the slide becomes 150 + 2 - 100 = 52; back at 0 it is 0. In between, the old
    // slide is kept as long as the caret stays in the box.
    const float overhang = label->Layout().Size().x + margin - box.Size().x;
    float slide = std::min(-label->Rectangle().Shift().x, std::min(overhang, position.x - box.min.x));
    slide = std::max(slide, position.x + margin - box.max.x);
    label->Rectangle().SetShift({-std::max(slide, 0.0f), 0});
}

} // namespace Engine::UI

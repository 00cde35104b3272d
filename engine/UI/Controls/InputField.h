#pragma once

#include "engine/UI/Controls/Selectable.h"

namespace Engine::UI {

class Label;

/// One line of text that takes the keyboard on a click, and gives it up on Return, Escape or a press elsewhere.
class InputField : public Selectable {
public:
    /// Shows the text, left-aligned and unwrapped. The field slides it sideways, so its parent needs a `RectMask`.
    Ref<Label> label;

    /// If set, it is shown exactly while the text is empty.
    Ref<SceneObject> placeholder;

    /// A thin graphic below the label's object, which the field moves and blinks.
    Ref<Graphic> caret;

    const std::string& Text() const { return text; }

    /// Control characters, line breaks among them, are left out. The caret goes to the end.
    void SetText(std::string_view newText);
    const Signal<std::string>& TextChanged() const { return textChanged; }

    bool HasFocus() const { return IsSelected(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnClicked(const PointerEvent& event) override;

private:
    void Focus();
    void Blur();
    void OnInput(const InputEvent& input);
    void OnKey(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view inserted);
    void MoveCaret(std::size_t index);
    void Show();
    void PlaceCaret();

    std::string text;
    Signal<std::string> textChanged;

    /// These count bytes. The label holds only the stretch around the caret, so that no text is too long for it.
    std::size_t caretIndex = 0;
    std::size_t shownFrom = 0;

    std::chrono::duration<double> caretMovedAt{0};
    CompositeDisposable whileFocused;
};

} // namespace Engine::UI

/*
 * Checks a text field from the keyboard's side: typing and editing at the caret, giving up focus,
 * and holding very long text. The fixture builds a field with a placeholder, a label and a caret
 * inside the label. Input is sent as keys, text and taps, and results are read from the field's
 * text, its change notices and what is visible.
 */
#include "engine/Input/Input.h"
#include "engine/UI/Controls/InputField.h"
#include "tests/engine/UI/Widgets.h"

namespace Engine::UI {
namespace {

class UIInputField : public UITest {
public:
    UIInputField() {
        Show([this](SceneObject& root) {
            field = AddControl<InputField>(root);
            field->Owner().Add<RectMask>();
            field->placeholder = AddLabel(field->Owner(), "Your name").Owner();
            field->label = AddLabel(field->Owner());
            field->caret = AddBox(field->label->Owner()).SetSize({4, 60}).Owner().Get<Image>();
        });
    }

    Ref<InputField> field;
};

TEST_F(UIInputField, EditsWholeCharactersAtTheCaret) {
    std::vector<std::string> changes;
    field->Keep(field->TextChanged().Subscribe([&](const std::string& text) { changes.push_back(text); }));
    // The line break at the end is dropped, as the field holds one line.
    Type(field, "aé€\r\n");
    EXPECT_FALSE(Testing::IsVisible(field->placeholder));
    // Delete at the end and Backspace at the start do nothing and announce nothing. Between them
    // Backspace removes the whole é, though it has two bytes, and the last Delete removes the €.
    for (const Key key : {Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete})
        PressKey(key);

    // A tap at the left edge puts the caret before the a, so the tag goes in front of it, as plain
    // text.
    TapAt(field->Rectangle().ScreenRect().min + Vector2(2, 50));
    Send(TextInput{"<b>"});
    EXPECT_THAT(changes, testing::ElementsAre("aé€", "a€", "a", "<b>a"));
}

TEST_F(UIInputField, GivesUpTheKeyboard) {
    // The order matters: the last way switches the object off, and the loop only makes the field
    // interactable again.
    const std::function<void()> ways[] = {
        [&] { PressKey(Key::Return); },
        [&] { TapAt({10, 10}); },
        [&] { field->SetInteractable(false); },
        [&] { field->Owner().SetActive(false); },
    };
    for (const auto& leave : ways) {
        field->SetInteractable(true);
        Type(field, "a");
        leave();
        Step();
        Send(TextInput{"x"});
        EXPECT_FALSE(Input::Current().wantsText || Testing::IsVisible(field->caret));
    }
    // One a from each of the four ways, and none of the x sent afterwards.
    EXPECT_EQ(field->Text(), "aaaa");
}

TEST_F(UIInputField, AHugePasteIsKeptWholeWhileOnlyTheCaretsSurroundingsAreSet) {
    const std::string novel = std::string(2'000'000, 'w') + "end";
    Type(field, novel);
    // A plain comparison keeps a failure from printing two million characters.
    EXPECT_TRUE(field->Text() == novel);
    EXPECT_LT(field->label->Text().size(), 1000);
    EXPECT_THAT(field->label->Text(), testing::EndsWith("end"));
    EXPECT_TRUE(Testing::IsVisible(field->caret));

    // The label holds only part of the text, so it has to move to the start along with the caret.
    PressKey(Key::Home);
    EXPECT_TRUE(Testing::IsVisible(field->caret));
}

} // namespace
} // namespace Engine::UI

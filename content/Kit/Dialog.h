#pragma once

#include "content/Kit/Buttons.h"
#include "engine/Timeline/TimelinePlayer.h"
#include "game/App/UI/Dialogs/ModalDialog.h"

namespace Content::Kit {

using Vastrum::App::UI::DialogResult_Cancel;
using Vastrum::App::UI::DialogResult_OK;

struct DialogStyle {
    Tone hue = Tone::Sky;
    float width = 1040;
    int layer = Layer::Dialog;
};

/// The looks of a dialog, with no behaviour: a titled window, as high as what it holds, over a dimmed screen.
struct DialogFrame {
    DialogFrame(SceneObject& root, const std::string& titleKey, const DialogStyle& style = {});

    /// A row at the foot of `body`, made when it is first asked for.
    Node Footer() const;

    /// Like `show`, for a dialog that leaves it to the timeline to switch `content` on.
    TimelinePlayer& ShowFromHidden() const;

    /// A cross on the window's corner.
    Widget<UI::Button> AddCloseButton() const;

    /// Has the `IModalDialog` on the root play `show` and `hide`.
    void AddDialogAnimations() const;

    /// All that can be seen. It blocks whatever is behind it.
    Node content;
    Node window;

    /// The column inside the window.
    Node body;

    /// Both are on the root, and run while the game is paused.
    Ref<TimelinePlayer> show;
    Ref<TimelinePlayer> hide;
};

/// A dialog that is answered by its buttons, written from top to bottom.
class Dialog : public DialogFrame {
public:
    Dialog(SceneObject& root, const std::string& titleKey, const DialogStyle& style = {});

    const Dialog& Picture(const std::string& id, float height) const;
    const Dialog& Text(const std::string& key) const;

    /// A button in the footer.
    template <class Result>
    const Dialog& Answer(const Caption& caption, Tone tone) const {
        Bind<Result>(Button(Footer(), caption, tone));
        return *this;
    }

    /// A cross on the corner that cancels.
    const Dialog& Closable() const;

    /// Lets any button give an answer.
    template <class Result>
    Widget<UI::Button> Bind(Widget<UI::Button> button) const {
        auto& answer = button.Add<Vastrum::App::UI::DialogButton>();
        answer.result = std::make_shared<Result>();
        dialog->buttons.emplace_back(answer);
        return button;
    }

private:
    Ref<Vastrum::App::UI::ModalDialog> dialog;
};

} // namespace Content::Kit

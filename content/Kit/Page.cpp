/*
 * Builds the title bar that screens share, and two behaviours that reach across objects. Counted
 * dialogs raise and lower one shared number as they are enabled and disabled, and the title's
 * ribbon reads it on update to fade out or back in. The reading direction is a pair of states on a
 * child of the node: entering one sets the mirroring of the layout groups below that node.
 */
#include "content/Kit/Page.h"

#include "content/Kit/Buttons.h"
#include "game/Localization/WritingSwitches.h"
#include "game/Scenes/Navigation/SceneButtons.h"

namespace Content::Kit {
namespace {

using Ondrel::Core::StateManagment::State;

class LeftToRight final : public Component {};

/// How many dialogs are up, in any scene: there is one screen at a time.
int dialogsUp = 0;

class CountedDialog final : public Component {
    void OnEnable() override { ++dialogsUp; }
    void OnDisable() override { --dialogsUp; }
};

/// Fades the screen's title out while a dialog is up, so that the dialog's own ribbon never lies across it.
class TitleGivesWay final : public Component {
    static constexpr Seconds FadeDuration = 160ms;

    void OnUpdate() override {
        auto& group = Owner().Get<UI::CanvasGroup>();
        // The share of a full fade that this frame covers: 40 ms of the 160 give 0.25. Unscaled
        // time keeps the fade moving when game time is slowed or stopped, and the clamp below
        // stops a long frame at the target.
        const float step = Time::Delta(TimeMode::Unscaled) / FadeDuration;
        const float target = dialogsUp > 0 ? 0.0f : 1.0f;
        group.SetAlpha(target > group.Alpha() ? std::min(target, group.Alpha() + step)
                                              : std::max(target, group.Alpha() - step));
    }
};

State& AddDirection(SceneObject& machine, std::string name, Ref<SceneObject> subject, bool isMirrored) {
    auto& state = machine.AddChild(std::move(name)).Add<State>();
    state.Keep(state.Enter().Subscribe([subject, isMirrored] {
        // Looked up at each entry, so rows added since the last one are included. Inactive ones
        // count too, or they would appear later in the old direction.
        for (UI::LayoutGroup* group : subject->FindAllInChildren<UI::LayoutGroup>(Include::Inactive))
            group->SetMirrored(isMirrored && !group->Owner().FindInParents<LeftToRight>());
    }));
    return state;
}

} // namespace

Widget<UI::Label> TitleBar(Node screen, const std::string& key, Tone hue) {
    const Node bar = screen.Child("TitleBar").Stretch(Insets::All(Metrics::Margin));
    bar.Row({.alignment = Anchor::TopLeft});
    FollowReadingDirection(bar);

    const Widget back = RoundButton(bar, "back");
    back.Add<Ondrel::Navigation::NavigateBackButton>().button = back;
    back.Add<RevertXScaleInRTLLocale>();

    const Ribbon ribbon(bar, key, hue, 960);
    // Out of the row, which would otherwise put the ribbon next to the button instead of at the
    // top.
    ribbon.node.IgnoreLayout().At(Anchor::Top);
    ribbon.node.Add<UI::CanvasGroup>();
    ribbon.node.Add<TitleGivesWay>();
    return ribbon.label;
}

void CountAsDialog(Node content) {
    content.Add<CountedDialog>();
}

void FollowReadingDirection(Node node) {
    SceneObject& machine = node.Object().AddChild("ReadingDirection");
    auto& direction = machine.Add<RTLLanguageStateMachine>();
    direction.defaultState = AddDirection(machine, "FromTheLeft", node, false);
    direction.RTLState = AddDirection(machine, "FromTheRight", node, true);
    machine.Add<Ondrel::Core::StateManagment::StateMachine>().initialState = direction.defaultState;
}

void KeepLeftToRight(Node node) {
    node.Add<LeftToRight>();
}

} // namespace Content::Kit

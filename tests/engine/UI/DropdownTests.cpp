/*
 * Checks a dropdown in a live scene: opening its list, choosing from it, closing it, and keeping
 * its value in range. The fixture assembles the control from its parts and fills it with 60
 * numbered options. Taps then go through the screen as a player's would, and the changes it
 * announces are recorded as indices from 0.
 */
#include "engine/UI/Controls/Dropdown.h"
#include "engine/UI/Controls/Toggle.h"
#include "tests/engine/UI/Widgets.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;

class UIDropdown : public UITest {
public:
    UIDropdown() {
        Show([this](SceneObject& root) {
            Build(AddControl<Dropdown>(root));
            neighbour = AddControl(root);
            neighbour->Rectangle().SetAnchoredPosition({400, 0});
        });
        Offer(60);
        // Subscribing after the options are offered keeps the setup out of the recorded changes.
        dropdown->Keep(dropdown->ValueChanged().Subscribe([this](int index) { changes.push_back(index); }));
    }

    void Build(Dropdown& control) {
        dropdown = control;
        control.caption = AddLabel(control.Owner());
        control.list = AddBox(control.Owner(), "List").Place(Anchor::Top, {0, -100}, {200, 700});
        control.itemContainer = MakeList(control.list->Owner()).content->Owner();
        // Items are 100 high in a list of 700, so 60 of them have to scroll and two leave room
        // over.
        control.itemTemplate = Template("Item", [](SceneObject& item) {
            item.Add<Toggle>().Rectangle().SetHeight(100);
            AddLabel(item);
        });
    }

    // The options are emptied and then added one at a time, so both ways of filling the list are
    // used.
    void Offer(int count) const {
        dropdown->SetOptions({});
        for (int number = 1; number <= count; ++number)
            dropdown->AddOptions({{std::to_string(number)}});
    }

    Ref<Dropdown> dropdown;
    Ref<Button> neighbour;
    std::vector<int> changes;
};

TEST_F(UIDropdown, AChoiceClosesTheListWhichReopensAtIt) {
    Choose(*dropdown, "45");
    EXPECT_THAT(Testing::VisibleTexts(), ElementsAre("45"));

    Tap(dropdown);
    EXPECT_THAT(dropdown->list->ScreenRect(), IsRect(860, 0, 1060, 700));
    // The item is tapped without scrolling first, which works only if the list opened at the
    // chosen value.
    Tap(*dropdown->itemContainer->Children()[44]);
    EXPECT_FALSE(dropdown->IsOpen());
    // Choosing 45 a second time changes nothing, so index 44 is announced once.
    EXPECT_THAT(changes, ElementsAre(44));
}

TEST_F(UIDropdown, AClickBesideTheListClosesItAndReachesNothingElse) {
    Offer(2);
    const Task<> click = neighbour->NextClick();
    Tap(dropdown);
    // The list shrinks to its two items, 2 × 100 high.
    EXPECT_THAT(dropdown->list->ScreenRect(), IsRect(860, 290, 1060, 490));
    TapAt(neighbour->Rectangle().ScreenRect().Center());
    // The tap closes the list but must not also press the button under it.
    EXPECT_FALSE(dropdown->IsOpen() || click.IsCompleted());
    EXPECT_TRUE(Testing::IsReachable(neighbour));

    // It must also be able to go while it is open.
    Tap(dropdown);
    Destroy(dropdown->Owner());
    Step();
    // Whatever holds back taps while the list is open has to go with the dropdown, or the button
    // would stay out of reach.
    EXPECT_TRUE(Testing::IsReachable(neighbour));
}

TEST_F(UIDropdown, TheValueStaysWithinTheOptions) {
    // The 99 is limited to 59, the 59 that follows is no change, and −1 becomes 0.
    for (const int index : {99, 59, -1})
        dropdown->SetValue(index);
    EXPECT_THAT(changes, ElementsAre(59, 0));

    dropdown->SetValue(30);
    // The value 30 no longer exists among two options, so the last one is taken.
    dropdown->SetOptions({{"first"}, {"last"}});
    EXPECT_EQ(dropdown->caption->Text(), "last");
    dropdown->SetOptions({});
    Tap(dropdown);
    EXPECT_FALSE(dropdown->IsOpen());
}

} // namespace
} // namespace Engine::UI

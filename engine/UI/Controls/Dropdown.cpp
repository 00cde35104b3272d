/*
 * Keeps a chosen index within the options and shows them as items made anew for each opening. A
 * click leads to Open, which adds the items, fits the list and lays a blocker beneath it. The
 * selected flag doubles as the open state, and Close destroys all that Open has made. New options
 * close the list first, so no item keeps an outdated index.
 */
#include "engine/UI/Controls/Dropdown.h"

#include "engine/Device/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Controls/Toggle.h"
#include "engine/UI/Label.h"

#include <algorithm>

namespace Engine::UI {
namespace {

constexpr int OpenListOrder = 30'000;

void KeepOnScreen(RectTransform& rectangle) {
    rectangle.SetShift(Vector2(0));
    const Rect shown = rectangle.ScreenRect();
    // On a screen 1000 wide, a list from 900 to 1100 is pushed by -100, and one from -50 to 150 by
    // 50. One larger than the screen keeps its right or top edge visible.
    const Vector2 push = glm::min(glm::max(-shown.min, 0.0f), Screen::Current().Size() - shown.max);
    rectangle.GetTransform().SetPosition(rectangle.GetTransform().Position() + Vector3(push, 0));
}

} // namespace

void Dropdown::SetOptions(std::vector<OptionData> newOptions) {
    Close();
    options = std::move(newOptions);
    value = Clamped(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    std::vector<OptionData> all = options;
    all.insert(all.end(), more.begin(), more.end());
    SetOptions(std::move(all));
}

void Dropdown::SetValue(int index) {
    index = Clamped(index);
    if (std::exchange(value, index) == index)
        return;
    RefreshShownValue();
    valueChanged.Emit(index);
}

std::string Dropdown::SelectedText() const {
    return options.empty() ? "" : options[value].text;
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    Close();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Close();
    Selectable::OnDisable();
}

// The lower bound comes last, so that without options the result is 0 and not -1.
int Dropdown::Clamped(int index) const {
    return std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
}

void Dropdown::RefreshShownValue() {
    if (caption)
        caption->SetText(SelectedText());
}

void Dropdown::Open() {
    if (options.empty())
        return;
    if (!list->Owner().Find<Canvas>())
        list->IgnoreLayout().Owner().Add<Canvas>(OpenListOrder);
    // The items go in before the blocker, so that transients[index] belongs to option index, on
    // which FitList relies.
    for (int index = 0; index < std::ssize(options); ++index)
        AddItem(index);
    FitList();
    AddBlocker();
    list->Owner().SetActive(true);
    SetSelected(true);
}

void Dropdown::Close() {
    for (const Ref<SceneObject>& object : std::exchange(transients, {})) {
        object->SetActive(false);
        Destroy(*object);
    }
    if (list)
        list->Owner().SetActive(false);
    SetSelected(false);
}

void Dropdown::AddBlocker() {
    constexpr float BeyondAnyScreen = 100'000;
    SceneObject& blocker = *transients.emplace_back(Owner().AddChild("Blocker"));
    RectTransform::Of(blocker).IgnoreLayout().Stretch(Insets::All(-BeyondAnyScreen));
    blocker.Add<Canvas>(OpenListOrder - 1);
    blocker.Keep(blocker.Add<Button>().OnClick([this] { Close(); }));

    // Or else a drag beside the list would move a scroll view in which the dropdown stands.
    blocker.Add<ScrollView>();
}

void Dropdown::AddItem(int index) {
    SceneObject& item = *transients.emplace_back(Instantiate(itemTemplate, *itemContainer));
    Ref<Label>(item.FindInChildren<Label>())->SetText(options[index].text);
    const Ref<Toggle> toggle = item.FindInChildren<Toggle>();
    toggle->SetIsOn(index == value);
    // Skips the state that the toggle already has, or opening the list would count as a choice.
    item.Keep(toggle->Value().AsObservable().Skip(1).Subscribe([this, index](bool) {
        // Closing first lets those who hear of the new value find the list closed.
        Close();
        SetValue(index);
    }));
}

void Dropdown::FitList() {
    if (auto* view = list->Owner().FindInChildren<ScrollView>()) {
        // Remembered from the first opening, because the height set below would otherwise become
        // the next limit and the list could only shrink.
        greatestListHeight = greatestListHeight.value_or(list->Size().y);
        list->SetHeight(*greatestListHeight);
        // With a limit of 300, a viewport of 280 and content of 100, 180 are unused and the list
        // becomes 120 high.
        const float unused = view->Viewport().Size().y - view->content->Size().y;
        list->SetHeight(*greatestListHeight - std::max(unused, 0.0f));
        view->CenterOn(RectTransform::Of(*transients[value]));
    }
    KeepOnScreen(*list);
}

} // namespace Engine::UI

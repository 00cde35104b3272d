#pragma once

#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Selectable.h"

namespace Engine::UI {

class Label;

struct OptionData {
    std::string text;

    bool operator==(const OptionData&) const = default;
};

/// A choice from a list that opens over everything else on a click, and closes on a choice or a click beside it.
class Dropdown : public Selectable {
public:
    /// If set, it shows the chosen option.
    Ref<Label> caption;

    /// A child that is active only while the list is open. If it holds a scroll view, its height is the most that the
    /// list may have.
    Ref<RectTransform> list;

    /// Where in the list the items go: an empty object with a layout group.
    Ref<SceneObject> itemContainer;

    /// Holds a `Toggle`, which is on for the chosen option, and a `Label`.
    Template itemTemplate;

    const std::vector<OptionData>& Options() const { return options; }

    /// These bring the index within the new options without telling anyone.
    void SetOptions(std::vector<OptionData> newOptions);
    void AddOptions(const std::vector<OptionData>& more);

    /// The index of the chosen option. A new one is first brought within the options.
    int Value() const { return value; }
    void SetValue(int index);
    const Signal<int>& ValueChanged() const { return valueChanged; }

    /// The chosen option's text, or nothing if there are no options.
    std::string SelectedText() const;

    bool IsOpen() const { return IsSelected(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked(const PointerEvent&) override { IsOpen() ? Close() : Open(); }

private:
    int Clamped(int index) const;
    void RefreshShownValue();
    void Open();
    void Close();
    void AddBlocker();
    void AddItem(int index);
    void FitList();

    std::vector<OptionData> options;
    int value = 0;
    Signal<int> valueChanged;

    /// The items and the blocker, which exist only while the list is open.
    std::vector<Ref<SceneObject>> transients;
    std::optional<float> greatestListHeight;
};

} // namespace Engine::UI

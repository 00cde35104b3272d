#pragma once

#include "engine/Device/Screen.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutGroups.h"
#include "tests/support/Graphics/Pixels.h"
#include "tests/support/Stage/Stage.h"

namespace Engine::UI {

/// A stage on which one canvas unit is one pixel.
class UITest : public Testing::Stage {
public:
    UITest() { Resize(1920, 1080); }

    static void Resize(int width, int height) {
        Screen::Current().width = width;
        Screen::Current().height = height;
    }
};

/// A plain box that fills its parent.
inline RectTransform& AddBox(SceneObject& parent, std::string name = "Box") {
    return parent.AddChild(std::move(name)).Add<Image>().Rectangle();
}

/// A control of 200 by 100 in the middle of its parent.
template <class Control = Button>
Control& AddControl(SceneObject& parent, std::string name = "Control") {
    return AddBox(parent, std::move(name)).SetSize({200, 100}).Owner().Add<Control>();
}

/// Makes the object a masked view of a column that is as high as its children.
inline ScrollView& MakeList(SceneObject& object) {
    object.Add<RectMask>();
    auto& view = object.Add<ScrollView>();
    view.content = object.AddChild("Content").Add<ColumnLayout>().Rectangle();
    view.content->SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top).SetFit(Fit::Height);
    return view;
}

inline Label& AddLabel(SceneObject& parent, std::string text = {}) {
    return parent.AddChild("Label").Add<Label>(std::move(text), TextStyle{.alignment = {HorizontalAlignment::Left}});
}

inline auto IsRect(float left, float bottom, float right, float top) {
    return Testing::IsAbout({{left, bottom}, {right, top}}, 0.01f);
}

} // namespace Engine::UI

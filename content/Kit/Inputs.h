#pragma once

#include "content/Kit/Node.h"
#include "engine/UI/Controls/Dropdown.h"
#include "engine/UI/Controls/InputField.h"
#include "engine/UI/Controls/ScrollView.h"

namespace Content::Kit {

/// A view that fills the parent, and the content that moves in it, which is as long as what its layout holds.
struct Scroller {
    enum Direction { Vertical, Horizontal };

    explicit Scroller(Node parent, Direction direction = Vertical, std::string name = "Scroller");

    /// Shows, along the right side of a vertical view, how far it has been scrolled.
    void AddThumb() const;

    /// Fades a vertical view's content out into the colour behind it at both ends, so that no line is cut off hard.
    void AddFadedEnds(Color background) const;

    Widget<UI::ScrollView> view;
    Node content;
};

/// A button that shows the chosen option, after an icon unless that is empty. It fills the width that it is given.
Widget<UI::Dropdown> Dropdown(Node parent, std::string name, const std::string& icon = "list");

/// The same as a round button that shows only its icon.
Widget<UI::Dropdown> RoundDropdown(Node parent, std::string name, const std::string& icon, float listWidth);

/// It fills the width that it is given.
Widget<UI::InputField> TextField(Node parent, std::string name, const std::string& placeholderKey);

} // namespace Content::Kit

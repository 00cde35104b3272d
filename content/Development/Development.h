#pragma once

#include "content/Kit/Buttons.h"

// The development tools. Their texts have keys under "dev.", which are not translated.
namespace Content {

/// Enters the development menu and the scenes that it leads to in the catalogue.
void EnterDevelopmentTools();

/// Leads to the development menu. In a production build it hides itself.
Kit::Widget<UI::Button> AddDevelopmentButton(Kit::Node parent);

} // namespace Content

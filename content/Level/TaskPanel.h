#pragma once

#include "content/Kit/Node.h"
#include "game/Levels/Math/Components/UI/LevelTaskPanel.h"

namespace Content {

/// The dark panel along the top, above the tallest grumkin. Its label is named "Problem".
Kit::Widget<Ondrel::KeltorMath::Problems::ProblemDisplay> AddProblemPanel(Kit::Node parent);

/// A button that fills the room it is given.
Kit::Widget<Ondrel::KeltorMath::Problems::AnswerOption> AddAnswerOption(Kit::Node parent, std::string name);

/// The problem above the field, and below it the buttons "Answer1" to "Answer4" or the keys "Key0" to "Key9", "Clear".
Ondrel::KeltorMath::Problems::LevelTaskPanel& AddTaskPanel(Kit::Node parent);

} // namespace Content

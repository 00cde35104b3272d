#pragma once

#include "game/App/UI/Dialogs/DialogResult.h"
#include "game/Configuration/Sections/Section.h"

namespace Ondrel::KeltorMath {

/// The win dialog's way back to the map.
class DialogResult_GoForward : public Vastrum::App::UI::IDialogResult {};
/// The lose dialog's way back to the map.
class DialogResult_GoBack : public Vastrum::App::UI::IDialogResult {};
class DialogResult_Restart : public Vastrum::App::UI::IDialogResult {};

/// What follows the end of the section's selected level: a dialog, and the navigation that the player picks in it.
///
/// Both take a pointer, never null, since they outlast their caller. Sections live as long as the game.
namespace CompletedLevel {

inline constexpr const char* WinDialogKey = "LevelCompletedDialog.GameWin";
inline constexpr const char* LoseDialogKey = "LevelCompletedDialog.GameLose";

/// The progress is saved before the dialog shows.
Task<> OnCurrentLevelCompletedSuccessfully(Section* section);
Task<> OnCurrentLevelCompletedUnsuccessfully(Section* section);

} // namespace CompletedLevel

} // namespace Ondrel::KeltorMath

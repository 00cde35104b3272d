#pragma once

/// What has been done about the change from eight sections to fifteen. Every read and write goes to the store.
///
/// The defaults are those of a player who has just updated; a new installation switches the dialog and the reset off.
namespace Ondrel::KeltorMath::App::State::GameUpdateState::NewStructureUpdate {

namespace Player {

/// False for good once the progress has been reset.
bool CanResetProgress();
void SetCanResetProgress(bool value);

bool HasResetProgress();
void SetHasResetProgress(bool value);

} // namespace Player

namespace Migration {

bool IsMigrated();
void SetIsMigrated(bool value);

} // namespace Migration

namespace Dialog {

/// False for good once it has been shown.
bool ShouldBeShown();
void SetShouldBeShown(bool value);

bool WasShownBefore();
void SetWasShownBefore(bool value);

} // namespace Dialog

} // namespace Ondrel::KeltorMath::App::State::GameUpdateState::NewStructureUpdate

namespace Ondrel {
namespace NewStructureUpdate = KeltorMath::App::State::GameUpdateState::NewStructureUpdate;
}

/*
 * Stores the progress of the structure update as independent flags, one key for each. Two of the
 * getters combine flags: permission to reset also depends on whether a reset has happened, and the
 * dialog's wish to be shown on whether it was shown before. The setters write just their own key,
 * so the combination is made anew at each read.
 */
#include "game/App/State/GameUpdateState.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"

namespace Ondrel::KeltorMath::App::State::GameUpdateState::NewStructureUpdate {

using namespace Ondrel::Player::StoredSettingsUtility;

namespace {

// Values already stored are found by these exact strings; a renamed key would read as its default
// again.
constexpr std::string_view CanResetProgressKey = "App.Updates.NewStructureUpdate.Player.CanResetProgress";
constexpr std::string_view HasResetProgressKey = "App.Updates.NewStructureUpdate.Player.HasResetProgress";
constexpr std::string_view IsMigratedKey = "App.Updates.NewStructureUpdate.Migration.IsMigrated";
constexpr std::string_view ShouldBeShownKey = "App.Updates.NewStructureUpdate.Dialog.ShouldBeShown";
constexpr std::string_view WasShownBeforeKey = "App.Updates.NewStructureUpdate.Dialog.WasShownBefore";

} // namespace

bool Player::CanResetProgress() {
    // A recorded reset outweighs the permission: after SetHasResetProgress(true) this is false,
    // even if SetCanResetProgress(true) follows.
    return ReadFlag(CanResetProgressKey, true) && !HasResetProgress();
}

void Player::SetCanResetProgress(bool value) {
    WriteFlag(CanResetProgressKey, value);
}

bool Player::HasResetProgress() {
    return ReadFlag(HasResetProgressKey, false);
}

void Player::SetHasResetProgress(bool value) {
    WriteFlag(HasResetProgressKey, value);
}

bool Migration::IsMigrated() {
    return ReadFlag(IsMigratedKey, false);
}

void Migration::SetIsMigrated(bool value) {
    WriteFlag(IsMigratedKey, value);
}

bool Dialog::ShouldBeShown() {
    // The same rule as for the reset: a dialog recorded as shown stays unwanted, whatever its own
    // flag says.
    return ReadFlag(ShouldBeShownKey, true) && !WasShownBefore();
}

void Dialog::SetShouldBeShown(bool value) {
    WriteFlag(ShouldBeShownKey, value);
}

bool Dialog::WasShownBefore() {
    return ReadFlag(WasShownBeforeKey, false);
}

void Dialog::SetWasShownBefore(bool value) {
    WriteFlag(WasShownBeforeKey, value);
}

} // namespace Ondrel::KeltorMath::App::State::GameUpdateState::NewStructureUpdate

/*
 * Reads and writes the stored facts about rating requests, each under its own key. The request
 * number and date steer the schedule, and the rated mark silences the custom dialog.
 */
#include "game/App/Rating/RateUsUserPreferences.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "game/App/State/StoredValue.h"

namespace Ondrel::Areas::Rating::RateUsUserPreferences {

using namespace Player::StoredSettingsUtility;

// The default of 0 stands for no request yet, which makes request 1 the next.
int LastRateUsRequestNumber() {
    return ReadOrDefault(0, [] { return ReadEncryptedInt(LastRateUsRequestNumberKeyName, 0); });
}

void SetLastRateUsRequestNumber(int number) {
    WriteEncryptedInt(LastRateUsRequestNumberKeyName, number);
}

// Without a stored date the earliest one is given, so any wait in the schedule counts as over.
DateTime LastRateUsRequestDate() {
    return ReadOrDefault(MinDateTime, [] { return ReadDateTime(LastRateUsRequestDateKeyName, MinDateTime); });
}

void SetLastRateUsRequestDate(DateTime utc) {
    WriteDateTime(LastRateUsRequestDateKeyName, utc);
}

bool WasRated() {
    return ReadFlag(WasRatedKeyName, false);
}

void SetWasRated(bool wasRated) {
    WriteFlag(WasRatedKeyName, wasRated);
}

RateUsDialogType DialogType() {
    using enum RateUsDialogType;
    // Stored by name, so renaming an enumerator makes older values unreadable, while reordering
    // them does not.
    return ReadOrDefault(Native, [] { return ReadEnumName(DialogTypeKeyName, Native); });
}

void SetDialogType(RateUsDialogType type) {
    WriteEnumName(DialogTypeKeyName, type);
}

std::string Context() {
    return KeyValueStore::Current().GetString(ContextKeyName);
}

void SetContext(std::string context) {
    KeyValueStore::Current().SetString(ContextKeyName, std::move(context));
}

// Without the date the next wait is over, and without the mark the custom dialog asks again. As
// the number stays, a reset after request 3 makes request 4 due without its one-day wait, once
// there is a streak.
void ResetState() {
    for (const char* key : {LastRateUsRequestDateKeyName, DialogTypeKeyName, ContextKeyName, WasRatedKeyName})
        KeyValueStore::Current().DeleteKey(key);
}

} // namespace Ondrel::Areas::Rating::RateUsUserPreferences

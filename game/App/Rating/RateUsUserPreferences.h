#pragma once

#include "core/Prelude.h"
#include "engine/Base/Clock.h"
#include "game/App/Rating/RateUsTypes.h"

#include <string>

/// What is stored about rating requests. A value that cannot be read gives its default.
namespace Ondrel::Areas::Rating::RateUsUserPreferences {

inline constexpr const char* LastRateUsRequestNumberKeyName = "RateUs.LastRequestNumber";
inline constexpr const char* LastRateUsRequestDateKeyName = "RateUs.LastRequestDate";
inline constexpr const char* WasRatedKeyName = "RateUs.WasRated";
inline constexpr const char* DialogTypeKeyName = "RateUs.DialogType";
inline constexpr const char* ContextKeyName = "RateUs.Context";

int LastRateUsRequestNumber();
void SetLastRateUsRequestNumber(int number);

DateTime LastRateUsRequestDate();
void SetLastRateUsRequestDate(DateTime utc);

/// Whether the player has chosen to rate in the game's own dialog.
bool WasRated();
void SetWasRated(bool wasRated);

RateUsDialogType DialogType();
void SetDialogType(RateUsDialogType type);

std::string Context();
void SetContext(std::string context);

/// Forgets all but the number of the last request.
void ResetState();

} // namespace Ondrel::Areas::Rating::RateUsUserPreferences

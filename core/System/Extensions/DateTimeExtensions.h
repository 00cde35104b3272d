#pragma once

#include "engine/Base/Clock.h"

#include <string>
#include <string_view>

namespace Ondrel::Core::DateTimeExtensions {

/// In the form "yyyy-MM-dd HH:mm:ss.fff", with no conversion between zones.
std::string ToISOString(Engine::DateTime dateTime);

/// Reads exactly the form that `ToISOString` writes; any other text raises a `FormatError`.
Engine::DateTime FromISOString(std::string_view dateTimeInISOFormat);

} // namespace Ondrel::Core::DateTimeExtensions

/*
 * Builds the error text from MaxTries, so the message follows the limit.
 */
#include "core/System/Random/Redraw.h"

#include <fmt/core.h>

namespace Ondrel::Core::Random {

RedrawLimitError::RedrawLimitError()
    : InvalidOperationError(fmt::format("No acceptable draw came in {} tries.", MaxTries)) {}

} // namespace Ondrel::Core::Random

/*
 * Hands every caller the same process-wide screen description.
 */
#include "engine/Device/Screen.h"

#include "engine/Base/ProcessWide.h"

namespace Engine {

Screen& Screen::Current() {
    return ProcessWide<Screen>();
}

} // namespace Engine

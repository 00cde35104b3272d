/*
 * Hands every caller the same process-wide application state.
 */
#include "engine/Device/Application.h"

#include "engine/Base/ProcessWide.h"

namespace Engine {

Application& Application::Current() {
    return ProcessWide<Application>();
}

} // namespace Engine

#pragma once

#include "core/Prelude.h"

// These would otherwise hide the engine's namespace of the same name.
namespace Engine::UI {}

namespace Ondrel::UI {
using namespace Engine::UI;
}

namespace Vastrum::App::UI {
using namespace Engine::UI;
}

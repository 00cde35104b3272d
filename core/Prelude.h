#pragma once

// The engine is the vocabulary of everything from the core upwards, so its names need no prefix in our namespaces.

namespace Engine {}

namespace Ondrel {
using namespace Engine;
}

namespace Vastrum {
using namespace Engine;
}

// These would otherwise hide the engine's namespace of the same name.
namespace Engine::Scenes {}

namespace Ondrel::Scenes {
using namespace Engine::Scenes;
}

#pragma once

// The engine is the vocabulary of everything from the core upwards, so its names need no prefix in our namespaces.

namespace Engine {}

namespace Ondrel {
using namespace Engine;
}

namespace Vastrum {
using namespace Engine;
}

#pragma once

#include "content/Kit/Node.h"

// What the game tells parents about their data. Keep it true to docs/hosted-services.md.
namespace Content {

/// The keys of the statements, in the order in which they are read.
std::vector<std::string> WhatIsStored();

/// These depend on whether the build has a server to ask for its settings.
std::vector<std::string> WhatIsSent();

/// Has the scene ask for consent, where the store and the language call for it.
void AddConsentQuestion(SceneObject& scene);

} // namespace Content

#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Ondrel::MirrowfenGame {

/// Carries the progress of the older structure over, once, when it starts. Then it signals the
/// `SceneInitializationTaskRunner` on its object.
class SectionsStructureMigrator final : public Component {
public:
    std::vector<std::string> sectionIdsToMigrateFrom{"Addition",  "Subtraction", "Multiplication", "Division",
                                                     "Fractions", "Powers",      "Mixed",          "Equations"};

    /// Raises an error if a section that it looks for is missing, or is there twice.
    void Migrate() const;

private:
    void OnStart() override;
};

} // namespace Ondrel::MirrowfenGame

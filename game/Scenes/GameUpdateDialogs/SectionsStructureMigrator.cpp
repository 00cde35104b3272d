#include "game/Scenes/GameUpdateDialogs/SectionsStructureMigrator.h"

#include "engine/Base/Single.h"
#include "game/App/State/Game.h"
#include "game/App/State/GameUpdateState.h"
#include "game/Scenes/GameUpdateDialogs/SectionOld.h"
#include "game/Scenes/LoadingProgress/SceneInitializationTaskRunner.h"

#include <algorithm>

namespace Ondrel::MirrowfenGame {

namespace {

using KeltorMath::SectionComplexity;
using KeltorMath::SectionOld;
using enum SectionComplexity;

/// A section of today, and the old complexities whose progress it inherits.
struct Heir {
    Section& section;
    std::vector<SectionComplexity> complexities;
};

/// The one section whose id is the old one's with one of these endings.
Section& Successor(const SectionOld& old, std::initializer_list<const char*> endings) {
    const std::vector<Section*> sections = Game::Instance().State().Sections();
    return *Single(sections, [&](const Section* section) {
        return std::ranges::any_of(endings, [&](const char* end) { return section->Id().id == old.Id().id + end; });
    });
}

std::vector<Heir> HeirsOf(const SectionOld& old) {
    const std::string& id = old.Id().id;
    if (id == "Multiplication" || id == "Division" || id == "Powers" || id == "Fractions")
        return {{Successor(old, {"", "100", "100.Practice"}), {Normal, Hardcore, Nightmare}}};
    if (id == "Addition" || id == "Subtraction")
        return {{Successor(old, {"20"}), {Normal, Hardcore}}, {Successor(old, {"100.Practice"}), {Hardcore}}};
    if (id == "Mixed")
        return {{Successor(old, {"20"}), {Normal, Hardcore}},
                {Successor(old, {"100.1"}), {Hardcore}},
                {Successor(old, {"100.2"}), {Hardcore}},
                {Successor(old, {"1000"}), {Nightmare}}};
    return {};
}

/// A finished complexity finishes the whole section. Otherwise the furthest one counts, level for level.
void Inherit(const Heir& heir, const SectionOld& old) {
    Section& section = heir.section;
    section.SelectFirstLevel();

    int furthest = 0;
    for (const SectionComplexity complexity : heir.complexities) {
        if (old.IsAllLevelsCompletedFor(complexity)) {
            section.MarkAllLevelsAsCompleted();
            return;
        }
        furthest = std::max(furthest, old.GetNumberOfCompletedLevelsFor(complexity));
    }
    // Completing a level completes those before it, so one save does for all.
    if (furthest > 0)
        section.MarkLevelAsCompleted({section, furthest});
}

} // namespace

void SectionsStructureMigrator::Migrate() const {
    for (const std::string& id : sectionIdsToMigrateFrom) {
        const SectionOld old = SectionOld::LoadById(id);
        for (const Heir& heir : HeirsOf(old))
            Inherit(heir, old);
    }
}

void SectionsStructureMigrator::OnStart() {
    if (!NewStructureUpdate::Migration::IsMigrated()) {
        Migrate();
        NewStructureUpdate::Migration::SetIsMigrated(true);
    }
    Owner().Get<Vastrum::Zephrane::App::Levels::SceneInitializationTaskRunner>().SetTaskAsCompleted();
}

} // namespace Ondrel::MirrowfenGame

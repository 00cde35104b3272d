#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Button.h"
#include "game/Configuration/Sections/Section.h"

namespace Ondrel::KeltorMath {

/// Drives the generator of every level, one level a frame. Each level is logged before it begins, so if a generator
/// never returns, the log's last line names it.
class ArithmeticProblemGenerationHangTest final : public Core::ReactiveBaseComponent {
public:
    /// Starts a run. It is locked until that has finished, and stays so after a failure or a cancellation.
    Ref<UI::Button> button;
    int generationsPerLevel = 0;
    std::vector<std::shared_ptr<const SectionAsset>> sectionAssets;

private:
    Task<> OnActivate() override;

    Task<> RunTest(CancellationToken cancellationToken);
    Task<> RunTestForSection(std::unique_ptr<Section> section, CancellationToken cancellationToken);
    Task<> RunTestForLevel(Section& section, int levelIndex, const CancellationToken& cancellationToken) const;
};

} // namespace Ondrel::KeltorMath

/*
 * Makes `generationsPerLevel` problems for each level of the listed sections and throws them away.
 * The button starts `RunTest`, which awaits the sections in turn, and each section awaits its
 * levels. Within a level nothing is awaited, so a frame lasts until that level's problems are
 * done.
 */
#include "game/App/DevSettings/HangTest/ArithmeticProblemGenerationHangTest.h"

#include "engine/Async/Waits.h"
#include "engine/Base/Log.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"

namespace Ondrel::KeltorMath {

Task<> ArithmeticProblemGenerationHangTest::OnActivate() {
    Subscriptions().Add(button->OnClick([this] { RunTest(DeactivateCancellationToken()).Forget(); }));
    return Task<>::Completed();
}

Task<> ArithmeticProblemGenerationHangTest::RunTest(CancellationToken cancellationToken) {
    button->SetInteractable(false);
    Log::Info("ArithmeticProblem Generation Hang Test Started.");
    for (const auto& asset : sectionAssets)
        co_await RunTestForSection(Section::Load(asset), cancellationToken);
    Log::Info("ArithmeticProblem Generation Hang Test Finished.");
    button->SetInteractable(true);
}

// Taking the section by value keeps it alive in the coroutine's frame, so the reference passed to
// each level holds across the waits.
Task<> ArithmeticProblemGenerationHangTest::RunTestForSection(std::unique_ptr<Section> section,
                                                              CancellationToken cancellationToken) {
    Log::Info("Generating problems for section: {}", section->Id().ToString());
    for (int levelIndex = 0; levelIndex < section->NumberOfLevels(); ++levelIndex)
        co_await RunTestForLevel(*section, levelIndex, cancellationToken);
}

// Not a coroutine: the problems are made during the call itself, and the generator is gone before
// the caller awaits the returned task.
Task<> ArithmeticProblemGenerationHangTest::RunTestForLevel(Section& section, int levelIndex,
                                                            const CancellationToken& cancellationToken) const {
    const LevelId level = LevelId::FromIndex(levelIndex, section);
    Log::Info("Generating problems for section: {}, level: {}", section.Id().ToString(), level.Id());
    const auto generator = section.Config().problemGeneratorConfig->CreateProblemGeneratorFor(level);
    for (int generated = 0; generated < generationsPerLevel; ++generated) {
        if (cancellationToken.IsCancelled()) {
            Log::Info("ArithmeticProblem Generation Hang Test Cancelled.");
            return Task<>::Completed();
        }
        generator->GenerateNewProblem();
    }
    return NextFrame(cancellationToken);
}

} // namespace Ondrel::KeltorMath

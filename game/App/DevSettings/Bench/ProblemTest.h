#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Dropdown.h"
#include "engine/UI/Controls/ScrollView.h"
#include "game/App/DevSettings/Bench/ProblemItem.h"
#include "game/App/DevSettings/Bench/ProblemTestResults.h"
#include "game/Configuration/Sections/SectionAsset.h"

namespace Ondrel::KeltorMath::Problems {

/// The generator bench. A trial deals a row of cards from one level's generator and times the answers to them.
class ProblemTest final : public Core::ReactiveBaseComponent {
public:
    Ref<UI::Dropdown> sectionSelector;
    Ref<UI::Dropdown> levelSelector;

    /// The cards are the active `ProblemItem`s below it; there are at least two.
    Ref<SceneObject> problemItemsHolder;
    Ref<UI::Button> regenerateButton;
    Ref<UI::Label> timeText;
    Ref<UI::Label> answersCountText;
    Ref<UI::ScrollView> scrollRect;
    Seconds scrollTime{0};
    std::vector<std::shared_ptr<const SectionAsset>> sections;
    Ref<ProblemTestResults> resultsWindow;
    Ref<UI::Button> scrollLeftButton;
    Ref<UI::Button> scrollRightButton;

    /// Starts a trial of the chosen level, in place of any that is running.
    void RegenerateProblems();

    /// A card reports its answer here. The last one ends the trial.
    void OnAnswered(bool isCorrect);

private:
    Task<> OnActivate() override;
    void FillSelectors() const;
    void BindButtons();

    std::vector<ProblemItem*> Cards() const;
    int NumberOfCards() const { return static_cast<int>(Cards().size()); }
    std::shared_ptr<ProblemGenerator> CreateSelectedGenerator() const;
    void SetCorrectAnswers(int count);
    void RecordAnswerTime();
    void FinishTrial();

    Task<> StartTimer(CancellationToken token);
    void StopTimer() { timerCTS.Cancel(); }

    Task<> ScrollToNextProblem(CancellationToken cancellationToken);
    Task<> ScrollToPreviousProblem(CancellationToken cancellationToken);
    Task<> ScrollWithButtonLocked(float x, Ref<UI::Button> button, CancellationToken cancellationToken);

    CancellationSource timerCTS;
    int correctAnswers = 0;

    /// From one card to the next, as a share of the whole row.
    float scrollShift = 0;
    std::shared_ptr<ProblemGenerator> currentGenerator;
    DateTime roundStartTime;
    DateTime problemStartTime;

    /// These two span all trials.
    Ticks minProblemTime = 1h + 1min + 1s;
    Ticks maxProblemTime{0};

    Ticks avgProblemTime{0};
    Ticks totalProblemTime{0};
};

} // namespace Ondrel::KeltorMath::Problems

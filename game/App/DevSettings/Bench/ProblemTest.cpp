/*
 * Runs timed trials over a row of cards. Activation fills the selectors and binds the buttons;
 * `RegenerateProblems` then builds one generator, shares it among the cards, deals to each and
 * starts the clock. The cards report back through `OnAnswered`, which times each answer and calls
 * `FinishTrial` once none is left open. `timerCTS` ties the clock's loop to the trial, and the
 * start times set by that loop's task are what the results are measured from.
 */
#include "game/App/DevSettings/Bench/ProblemTest.h"

#include "engine/Async/Waits.h"
#include "engine/Base/Single.h"
#include "game/App/State/Game.h"
#include "game/App/UI/ScrollView/ScrollRectExtensions.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/IProblemGeneratorConfig.h"

#include <fmt/format.h>

namespace Ondrel::KeltorMath::Problems {

namespace ScrollRectExtensions = MirrowfenGame::ScrollRectExtensions;

namespace {

constexpr Seconds ClockTick = 100ms;

/// A position comes back from the layout a little off, which must not bar the step from the second card to the first.
constexpr float ScrollTolerance = 0.001f;

std::string MinutesAndSeconds(Ticks duration) {
    const std::chrono::hh_mm_ss time(duration);
    return fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
}

} // namespace

void ProblemTest::RegenerateProblems() {
    resultsWindow->Owner().SetActive(false);
    SetCorrectAnswers(0);
    currentGenerator = CreateSelectedGenerator();
    for (ProblemItem* card : Cards()) {
        card->SetGenerator(currentGenerator);
        card->SetProblem();
    }

    // The running clock holds a token of the old source, so that is cancelled before `timerCTS` is
    // replaced; otherwise two loops would write to `timeText`.
    StopTimer();
    ScrollRectExtensions::ScrollToStart(*scrollRect, DestroyToken(), scrollTime).Forget();
    timerCTS = CancellationSource::LinkedTo({DestroyToken()});
    StartTimer(timerCTS.Token()).Forget();
}

void ProblemTest::OnAnswered(bool isCorrect) {
    RecordAnswerTime();
    if (isCorrect)
        SetCorrectAnswers(correctAnswers + 1);
    if (std::ranges::all_of(Cards(), &ProblemItem::IsAnswered))
        FinishTrial();
}

Task<> ProblemTest::OnActivate() {
    FillSelectors();
    SetCorrectAnswers(correctAnswers);
    BindButtons();
    // Positions run from 0 to 1 over the gaps between cards: five cards have four gaps, so a step
    // is 0.25. A single card would make the divisor zero.
    scrollShift = 1.0f / static_cast<float>(NumberOfCards() - 1);
    return Task<>::Completed();
}

// The captions double as keys: `CreateSelectedGenerator` parses the level number and looks up the
// section id from the selected text, so a change of wording here breaks it.
void ProblemTest::FillSelectors() const {
    for (int level = 1; level <= LevelId::DefaultNumberOfLevels; ++level)
        levelSelector->AddOptions({{std::to_string(level)}});
    for (const auto& section : sections)
        sectionSelector->AddOptions({{section->id}});
}

void ProblemTest::BindButtons() {
    const CancellationToken token = DeactivateCancellationToken();
    Subscriptions().Add(regenerateButton->OnClick([this] { RegenerateProblems(); }));
    Subscriptions().Add(scrollLeftButton->OnClick([this, token] { ScrollToPreviousProblem(token).Forget(); }));
    Subscriptions().Add(scrollRightButton->OnClick([this, token] { ScrollToNextProblem(token).Forget(); }));
}

std::vector<ProblemItem*> ProblemTest::Cards() const {
    return problemItemsHolder->FindAllInChildren<ProblemItem>();
}

std::shared_ptr<ProblemGenerator> ProblemTest::CreateSelectedGenerator() const {
    const std::string id = sectionSelector->SelectedText();
    const SectionAsset& asset = *Single(sections, [&](const auto& section) { return section->id == id; });
    Section& section = MirrowfenGame::Game::Instance().State().GetSectionFor(asset.Id());
    return asset.problemGeneratorConfig->CreateProblemGeneratorFor({section, std::stoi(levelSelector->SelectedText())});
}

void ProblemTest::SetCorrectAnswers(int count) {
    correctAnswers = count;
    answersCountText->SetText(fmt::format("Correct: {}/{}", correctAnswers, NumberOfCards()));
}

void ProblemTest::RecordAnswerTime() {
    const DateTime now = Clock::UtcNow();
    // The exchange yields the last start and makes this answer the next one. Answers 4, 9 and 12 s
    // into the round therefore count as 4, 5 and 3 s.
    const Ticks time = now - std::exchange(problemStartTime, now);
    minProblemTime = std::min(minProblemTime, time);
    maxProblemTime = std::max(maxProblemTime, time);
}

void ProblemTest::FinishTrial() {
    StopTimer();
    totalProblemTime = Clock::UtcNow() - roundStartTime;
    // The single times join without gaps, so the total over the number of cards is their mean: 12
    // s over three cards gives 4 s.
    avgProblemTime = totalProblemTime / NumberOfCards();
    resultsWindow->SetResults(correctAnswers, NumberOfCards(), minProblemTime, maxProblemTime, avgProblemTime,
                              totalProblemTime);
    resultsWindow->Owner().SetActive(true);
    for (ProblemItem* card : Cards())
        card->ResetState();
}

Task<> ProblemTest::StartTimer(CancellationToken token) {
    // Both are set to one instant, so the first answer is timed from the start of the round.
    roundStartTime = problemStartTime = Clock::UtcNow();
    while (!token.IsCancelled()) {
        timeText->SetText(MinutesAndSeconds(Clock::UtcNow() - roundStartTime));
        co_await Delay(ClockTick, token);
    }
}

Task<> ProblemTest::ScrollToNextProblem(CancellationToken cancellationToken) {
    const float x = scrollRect->NormalizedPosition().x + scrollShift;
    // The cap keeps a step from the last card in range: 1.0 + 0.25 becomes 1.0 again.
    co_await ScrollWithButtonLocked(std::min(x, 1.0f), scrollRightButton, cancellationToken);
}

Task<> ProblemTest::ScrollToPreviousProblem(CancellationToken cancellationToken) {
    const float x = scrollRect->NormalizedPosition().x - scrollShift;
    // With steps of 0.25, a second card reported at 0.2499 gives -0.0001 and may still scroll,
    // while the first card gives about -0.25 and stays put.
    if (x >= -ScrollTolerance)
        co_await ScrollWithButtonLocked(x, scrollLeftButton, cancellationToken);
}

Task<> ProblemTest::ScrollWithButtonLocked(float x, Ref<UI::Button> button, CancellationToken cancellationToken) {
    // Locked during the scroll, because a second click would reckon its target from a position
    // halfway between cards.
    button->SetInteractable(false);
    const Vector2 position(x, scrollRect->NormalizedPosition().y);
    co_await ScrollRectExtensions::ScrollToPosition(scrollRect, position, cancellationToken, scrollTime);
    button->SetInteractable(true);
}

} // namespace Ondrel::KeltorMath::Problems

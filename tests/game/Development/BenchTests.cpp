/*
 * Plays the bench that deals five generated problems and times the answers to them. The fixture
 * opens it through the development menu, deals, reads each problem off its card, and taps a right
 * or wrong option. Trials with known timing run on a replaced wall clock, so that the results can
 * be compared to the tenth of a second. Cards are answered from left to right, since `Answer`
 * scrolls on to the next one after each.
 */
#include "game/App/DevSettings/Bench/ProblemTest.h"
#include "tests/game/Development/DevelopmentTest.h"
#include "tests/support/Problems/MathText.h"

namespace {

using namespace Engine;
using namespace Ondrel::KeltorMath::Problems;
using testing::Contains, testing::HasSubstr, testing::IsSupersetOf;
using Testing::VisibleTexts;

class GeneratorBench : public Testing::DevelopmentTest {
public:
    static constexpr int NumberOfCards = 5;

    GeneratorBench() {
        OpenMenu();
        Follow("dev.bench.title", Content::Keys::GeneratorBench);
    }

    ProblemTest& Bench() const { return Find<ProblemTest>(); }
    ProblemItem& Card(int index) const {
        // `at` throws if there is no such card, rather than reading past the end.
        return *Bench().problemItemsHolder->FindAllInChildren<ProblemItem>().at(index);
    }
    const std::string& ProblemOn(int card) const { return Card(card).problemDisplay->problemText->Text(); }
    bool ShowsResults() const { return Testing::IsVisible(Bench().resultsWindow); }
    float ScrollPosition() const { return Bench().scrollRect->NormalizedPosition().x; }

    void Deal() {
        Tap("dev.bench.deal");
        Run(2s);
    }

    void Scroll(const char* button) {
        Tap(button);
        Settle();
    }

    /// Works the problem out from what the card shows.
    void TapAnswer(int card, bool isRight) {
        // The result of the search is dereferenced unchecked, so the card must offer an option of
        // the wanted kind.
        Tap(*std::ranges::find_if(Card(card).answerOptions,
                                  [&](const Ref<AnswerOption>& option) {
                                      return Testing::IsTrueAnswer(ProblemOn(card), option->optionText->Text()) ==
                                             isRight;
                                  })
                 ->Get()
                 ->button);
    }

    void Answer(int card, bool isRight) {
        // Settling lets the answer finish flashing before the scroll. A test that wants to
        // interrupt the flash calls `TapAnswer` alone.
        TapAnswer(card, isRight);
        Settle();
        // There is nothing to the right of the last card.
        if (card + 1 < NumberOfCards)
            Scroll("chevron-right");
    }

    /// Answers every card, each at its time since the deal, while the wall clock otherwise stands still.
    void PlayTrial(const std::array<Ticks, NumberOfCards>& times, int numberOfRightAnswers) {
        // The clock reads this by reference. It is declared before the subscription so that it
        // outlives it.
        Ticks elapsed{0};
        const Subscription clock = Clock::Replace([&] { return StartDate + elapsed; });
        Deal();
        for (int card = 0; card < NumberOfCards; ++card) {
            // Times count from the deal, not from the previous answer, and are set before the tap
            // that they belong to.
            elapsed = times.at(card);
            Answer(card, card < numberOfRightAnswers);
        }
    }
};

TEST_F(GeneratorBench, DealsTheChosenLevelOfAnySection) {
    EXPECT_EQ(Bench().sectionSelector->Options().size(), 15);
    // Before the first deal there is nothing to answer.
    EXPECT_FALSE(Testing::IsReachable(Card(0).answerOptions.front()->button));

    Choose("Sections", "Division");
    Deal();
    EXPECT_THAT(ProblemOn(0), HasSubstr("÷"));

    // That level teaches the five times table.
    Choose("Sections", "Multiplication100.Learning");
    Choose("Levels", "31");
    Deal();
    for (int card = 0; card < NumberOfCards; ++card)
        EXPECT_THAT(ProblemOn(card), testing::AllOf(HasSubstr("×"), HasSubstr("5")));
    GoBackToMenu();
}

TEST_F(GeneratorBench, ATrialEndsInItsResultsWhoseExtremesSpanAllTrials) {
    // The gaps between these times are 2, 12.3, 1.5, 4.2 and 41.5 seconds. That gives the least
    // and the greatest time, and 61.5 / 5 = 12.3 on average. The first three answers are right,
    // hence 3/5, with card 2 the last in the right colour and card 3 the first in the wrong one.
    PlayTrial({2s, 14300ms, 15800ms, 20s, 61500ms}, 3);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Correct: 3/5", "01:01", "Correct 3/5", "Min Time: 1.5s",
                                              "Max Time: 41.5s", "Avg Time: 12.3s", "Total Time: 61.5s"}));
    EXPECT_EQ(Card(2).background->GetColor(), Card(2).correctColor);
    EXPECT_EQ(Card(3).background->GetColor(), Card(3).wrongColor);

    // Each gap is now 2 seconds. Average and total belong to this trial alone, while 1.5 and 41.5
    // are kept from the one before.
    PlayTrial({2s, 4s, 6s, 8s, 10s}, 5);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Correct 5/5", "Min Time: 1.5s", "Max Time: 41.5s", "Avg Time: 2.0s",
                                              "Total Time: 10.0s"}));
}

TEST_F(GeneratorBench, DealingInMidTrialForgetsEveryAnswerEvenOneThatStillFlashes) {
    Deal();
    for (int card = 0; card < 3; ++card)
        Answer(card, true);
    // Skips card 3 and leaves it open, so that the trial is one answer short of its end.
    Scroll("chevron-right");
    // Not settled, so the new deal comes while this answer still flashes.
    TapAnswer(4, true);
    Deal();
    EXPECT_THAT(VisibleTexts(), Contains("Correct: 0/5"));

    // The one card that was left open comes first: with the old marks, it would end the trial.
    for (int step = 0; step < 3; ++step)
        Scroll("chevron-right");
    Answer(3, true);
    EXPECT_FALSE(ShowsResults());
    for (int step = 0; step < 4; ++step)
        Scroll("chevron-left");
    // With card 3 that makes four answers, so the trial must still be open.
    for (int card = 0; card < 3; ++card)
        Answer(card, false);
    EXPECT_FALSE(ShowsResults());

    Scroll("chevron-right");
    // Cards 3 and 4 are right and the first three wrong, hence 2/5.
    Answer(4, true);
    EXPECT_THAT(VisibleTexts(), Contains("Correct 2/5"));
}

TEST_F(GeneratorBench, ScrollsACardAtATimeAndNeverPastTheEnds) {
    struct Case {
        float from;
        const char* button;
        float to;
    };
    // Five cards leave four steps of 0.25 between the ends. To the right, 0.9 + 0.25 is cut off at
    // 1. To the left, 0.2 is less than a whole step, so the position stays as it is.
    for (const auto& [from, button, to] : {Case{0, "chevron-right", 0.25f}, Case{0.9f, "chevron-right", 1},
                                           Case{0.25f, "chevron-left", 0}, Case{0.2f, "chevron-left", 0.2f}}) {
        Bench().scrollRect->SetHorizontalNormalizedPosition(from);
        Scroll(button);
        EXPECT_NEAR(ScrollPosition(), to, 0.001f) << button << " from " << from;
    }
}

} // namespace

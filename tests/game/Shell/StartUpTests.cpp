#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace testing;

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, SecondRunKeepsProgressThoughTheFirstWasKilled) {
    PlayEarlierRun([&] {
        Boot();
        SectionNamed("Division").MarkCurrentLevelAsCompleted();
    });

    Boot();

    EXPECT_EQ(SectionNamed("Division").NumberOfCompletedLevels(), 1);
    EXPECT_THAT(EventNames(), AllOf(Contains("AppOpened"), Not(Contains("ApplicationInstalled"))));
}

} // namespace
} // namespace Testing

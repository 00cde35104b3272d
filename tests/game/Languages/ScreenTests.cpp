#include "engine/Base/Log.h"
#include "engine/Device/Screen.h"
#include "tests/game/Languages/EveryLocale.h"
#include "tests/game/Languages/Proofreading.h"
#include "tests/support/Game/ChildProcess.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

using namespace Engine;

/// Nothing is drawn, so a few long frames get through a level sooner.
constexpr Seconds LongFrame = 100ms;

const Screen PhoneScreen{.width = 2400, .height = 1080, .dpi = 400};
const Screen TabletScreen{.width = 2048, .height = 1536, .dpi = 264};

void FailOnMissingString(const LogEntry& entry) {
    if (entry.message.starts_with("[Localization]") && entry.message.find("\"dev.") == std::string::npos)
        ADD_FAILURE() << entry.message;
}

void ProofreadSight(const std::string& sight) {
    for (const std::string& fault : Proofread())
        ADD_FAILURE() << sight << ": " << fault;
}

void ProofreadTour(const Tour& tour, const std::string& locale, const Screen& screen) {
    Screen::Current() = screen;
    const Subscription missingStrings = Log::Written().Subscribe(FailOnMissingString);
    Tourist tourist(ProofreadSight);
    tourist.forcedLocale = locale;
    tourist.frameTime = LongFrame;
    tour.walk(tourist);
}

bool ReadsWell(const Tour& tour, const std::string& locale, const Screen& screen) {
    return RunInChildProcess([&] {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int earlierFailures = result.total_part_count();
        ProofreadTour(tour, locale, screen);
        return result.total_part_count() == earlierFailures;
    });
}

using EveryScreen = LocaleTest;

TEST_P(EveryScreen, ShowsAllItsTextsWhole) {
    for (const auto& [name, tour] : Tour::All()) {
        // The development tools speak only English.
        if (name.starts_with("dev-"))
            continue;
        EXPECT_TRUE(ReadsWell(*tour, GetParam(), PhoneScreen)) << name << " on a phone";
        EXPECT_TRUE(ReadsWell(*tour, GetParam(), TabletScreen)) << name << " on a tablet";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, EveryLocale(), LocaleCaseName);

} // namespace
} // namespace Testing

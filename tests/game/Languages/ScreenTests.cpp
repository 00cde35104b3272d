/*
 * Walks each tour of the players' interface on three shapes of screen and proofreads every sight
 * in the locales that apply to it. The tour calls back at each sight; the callback switches
 * language, collects the faults, and switches back before the tour goes on. Strings missing from
 * the tables are caught separately, through the log.
 */
#include "engine/Base/Log.h"
#include "engine/Base/Strings.h"
#include "engine/Device/Screen.h"
#include "engine/Localization/Localization.h"
#include "engine/Localization/Writing.h"
#include "tests/game/Languages/Proofreading.h"
#include "tests/game/Languages/Tables.h"
#include "tests/support/Tours/Tour.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

const std::map<std::string, Screen> Screens{{"phone", {.width = 2400, .height = 1080, .dpi = 400}},
                                            {"tablet", {.width = 2048, .height = 1536, .dpi = 264}},
                                            {"widescreen", {.width = 1280, .height = 720, .dpi = 96}}};

/// The development tools speak only English.
std::vector<std::string> PlayersTours() {
    std::vector<std::string> names;
    for (const auto& [name, tour] : Tour::All())
        if (!name.starts_with("dev-"))
            names.push_back(name);
    return names;
}

void Speak(const std::string& code) {
    // The digits are set on every call, so that leaving Arabic also brings the usual ones back.
    Localization::Current().SetSelectedLocale({{code}});
    Writing::SetEasternArabicDigits(code == "ar");
}

/// A tour that starts in a language of its own shows what only the speakers of that language get to see.
void ProofreadInEveryLocale(const std::string& sight, const std::string& forcedLocale) {
    const std::string original = Localization::Current().SelectedLocale().Code();
    for (const std::string code : LocaleCodes) {
        // Compares the language alone: a tour forced to en-GB is read in en and en-GB. With no
        // forced locale the prefix is empty, and every code matches.
        if (code.starts_with(forcedLocale.substr(0, 2))) {
            Speak(code);
            for (const std::string& fault : Proofread())
                ADD_FAILURE() << sight << " in " << code << ": " << fault;
        }
    }
    // The tour must go on in the language it was in.
    Speak(original);
}

void FailOnMissingString(const LogEntry& entry) {
    if (entry.message.starts_with("[Localization]") && entry.message.find("\"dev.") == std::string::npos)
        ADD_FAILURE() << entry.message;
}

using EveryScreen = testing::TestWithParam<std::tuple<std::string, std::string>>;

TEST_P(EveryScreen, ShowsAllItsTextsWholeInEveryLocale) {
    const auto& [tour, shape] = GetParam();
    Screen::Current() = Screens.at(shape);
    // Held until the test ends, so that it covers the whole tour.
    const Subscription missingStrings = Log::Written().Subscribe(FailOnMissingString);
    // The callback refers to the tourist it is being passed to, which is fine as long as it runs
    // only once the tour has begun.
    Tourist tourist([&](const std::string& sight) { ProofreadInEveryLocale(sight, tourist.forcedLocale); });
    // Nothing is drawn, so a few long frames get through a level sooner.
    tourist.frameTime = 100ms;
    Tour::All().at(tour)->walk(tourist);
}

std::string TourCaseName(const testing::TestParamInfo<EveryScreen::ParamType>& info) {
    const auto& [tour, shape] = info.param;
    return Strings::ReplaceAll(tour, "-", "_") + "_" + shape;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         testing::Combine(testing::ValuesIn(PlayersTours()),
                                          testing::Values("phone", "tablet", "widescreen")),
                         TourCaseName);

} // namespace
} // namespace Testing

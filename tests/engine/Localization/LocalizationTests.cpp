/*
 * Checks which language the game starts in, how texts are looked up and filled in, and how a
 * culture names, capitalises and sorts. The fixture writes small string tables into the device's
 * data folder and points the shared Localization at them. A lookup goes from the selected table to
 * less specific ones and ends with the key itself, and the log tells what was missing.
 */
#include "engine/Base/Errors.h"
#include "engine/Device/Device.h"
#include "engine/Localization/Localization.h"
#include "engine/Localization/LocalizedString.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Device/TestDevice.h"

#include <fstream>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Languages : public testing::Test {
protected:
    Languages() {
        // English has every key, while the other tables have deliberate gaps: en-GB holds only
        // "colour", German lacks "play", and French has a number where a text belongs.
        Write("en", R"({"colour": "color", "score": "{0} of {1}", "play": "Play"})");
        Write("en-GB", R"({"colour": "colour"})");
        Write("de", R"({"colour": "Farbe", "score": "von {1}: {0}"})");
        Write("fr", R"({"colour": 5})");
        localization.UseTables(device.DataFolder());
    }

    // The Localization outlives the test, and a selector may refer to the test's local variables,
    // so it must not be left in place.
    ~Languages() override { localization.startupSelector = nullptr; }

    void Write(const std::string& code, const char* table) const {
        std::ofstream(device.DataFolder() / (code + ".json")) << table;
    }

    void Select(const char* code) { localization.SetSelectedLocale({{code}}); }

    Testing::LogRecorder log;
    Testing::TestDevice device;
    Localization& localization = Localization::Current();
};

TEST_F(Languages, WithoutASelectorTheGameStartsInTheNearestToTheDevice) {
    // An exact match comes first, then the language without its region, then English for a
    // language that has no table.
    for (const auto& [tag, code] : {std::pair{"en-GB", "en-GB"}, {"de-CH", "de"}, {"ja-JP", "en"}, {"tlh", "en"}}) {
        Device::Current().languageTag = tag;
        // Loading the tables again makes the start language be chosen anew for the changed tag.
        localization.UseTables(device.DataFolder());
        EXPECT_EQ(localization.SelectedLocale().Code(), code);
    }
}

TEST_F(Languages, TheSelectorIsAskedOnce) {
    int questions = 0;
    // The tables were loaded before this was set, yet it is still asked, so the choice is made
    // only when a text or the locale is first needed.
    localization.startupSelector = [&](const LocalesProvider& available) {
        ++questions;
        // The code is matched regardless of case, so "DE" finds "de".
        return available.GetLocale({"DE"}).value();
    };
    EXPECT_EQ(localization.GetString("colour"), "Farbe");
    EXPECT_EQ(localization.SelectedLocale().ToString(), "German (de)");
    EXPECT_EQ(questions, 1);
}

TEST_F(Languages, AStringFollowsTheSelectedLocale) {
    std::vector<std::string> texts;
    const auto following =
        LocalizedString{"score", {"3", "{0}"}}.Subscribe([&](const std::string& text) { texts.push_back(text); });
    Select("de");
    // Selecting the same language again must not notify the subscriber, nor must the refused one
    // below. The first text in the list came from subscribing.
    Select("de");
    EXPECT_RAISES(Select("../de"), ArgumentError, "no string table");
    EXPECT_THAT(texts, ElementsAre("3 of {0}", "von {0}: 3"));
}

TEST_F(Languages, WhatIsMissingFallsBackAndIsLoggedOnce) {
    Select("en-GB");
    EXPECT_EQ(localization.GetString("colour"), "colour");
    // Falling back from en-GB to en is normal and leaves no message, unlike the fall from German
    // to English below.
    EXPECT_EQ(localization.GetString("play"), "Play");
    Select("de");
    EXPECT_EQ(localization.GetString("play"), "Play");
    EXPECT_EQ(localization.GetString("play"), "Play");
    EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("\"de\" has no text for \"play\"")));

    EXPECT_EQ(localization.GetString("nowhere"), "nowhere");
    // With fewer arguments than placeholders the text is returned unfilled and an error is logged.
    EXPECT_EQ((LocalizedString{"score", {"1"}}.Text()), "von {1}: {0}");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nowhere"), HasSubstr("placeholders")));

    Select("fr");
    // Selecting French succeeds; the wrong type is found only when the text is read.
    EXPECT_RAISES(localization.GetString("colour"), AssetError, "fr.json, at /colour");
}

TEST(Culture, KnowsItsNamesItsCapitalsAndItsOrder) {
    const Culture russian("ru");
    EXPECT_EQ(russian.ToTitleCase(russian.NativeName()), "Русский");
    EXPECT_EQ(Culture("no").NativeName(), "norsk");
    EXPECT_EQ(Culture("zh-Hant").TwoLetterIsoLanguageName(), "zh");
    // Turkish has a dotted capital for the dotted i, so plain "Iki" would be wrong.
    EXPECT_EQ(Culture("tr").ToTitleCase("iki"), "İki");
    EXPECT_EQ(Culture("pt").ToTitleCase("português (brasil)"), "Português (Brasil)");
    EXPECT_EQ(Culture("ja").ToTitleCase("日本語 mix"), "日本語 Mix");
    // Thai has no capitals, so the text must come back unchanged.
    EXPECT_EQ(Culture("th").ToTitleCase("ไทย"), "ไทย");
    EXPECT_TRUE(std::is_lt(Culture("de").Compare("Äpfel", "Zahl")));
    // Swedish sorts Ä after Z, while German sorts it with A, so the same letter gives opposite
    // results.
    EXPECT_TRUE(std::is_gt(Culture("sv").Compare("Äpple", "Zebra")));
}

} // namespace
} // namespace Engine

/*
 * Boots the game on a pretend device and checks which language it starts in and what follows when
 * the language changes: texts, fonts, digits, reading direction and state machines. Tests set the
 * device's tag, the store or a stored value before Boot, then change the language through the list
 * or Select and look at the scene and the recorded events. Where a choice must survive a restart,
 * PlayEarlierRun plays the first run, and the Boot after it sees what that run stored. The last
 * test needs no game and checks display names alone.
 */
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "content/Kit/Texts.h"
#include "engine/Base/Files.h"
#include "engine/Device/Device.h"
#include "engine/Localization/Localization.h"
#include "engine/Localization/Writing.h"
#include "game/Localization/DeviceLanguageLocaleSelector.h"
#include "game/Localization/GameLocalizationState.h"
#include "game/Localization/LocaleExtensions.h"
#include "game/Localization/LocalizationComponents.h"
#include "game/Localization/WritingSwitches.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Game/GameTest.h"

#include <fstream>

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using Ondrel::Core::StateManagment::State;
using Ondrel::Core::StateManagment::StateMachine;
using Ondrel::MirrowfenGame::GameLocalizationState;
using Vastrum::Infrastructure::Player::GameNumbersFormat;

class LanguageTest : public GameTest {
protected:
    static GameLocalizationState& Language() { return TheGame().Localization(); }
    static void Select(const char* code) { Language().SetSelectedLocale({{code}}); }
    static bool ShowsEasternDigits() { return Writing::Current().usesEasternArabicDigits; }

    UI::Dropdown& List() const { return See("Language").Get<UI::Dropdown>(); }

    // Both inputs are global state, so each call overwrites what the one before left there. That
    // lets a whole table of cases run after a single Boot. An empty code stands for a player who
    // has not chosen.
    static std::string StartupLocale(const std::string& deviceTag, const std::string& storedCode = "") {
        using Vastrum::Zephrane::App::Localization::DeviceLanguageLocaleSelector::GetStartupLocale;
        Device::Current().languageTag = deviceTag;
        Ondrel::Player::StoredSettingsUtility::WriteEncryptedText("App.SelectedLocaleCode", storedCode);
        return GetStartupLocale(Localization::Current().AvailableLocales()).Code();
    }
};

TEST_F(LanguageTest, TheGameStartsInTheStoredLanguageOrTheNearestToTheDevicesOrEnglish) {
    // This tag matches no locale, so the list has to show the English fallback.
    Device::Current().languageTag = "xx-YY";
    Boot();
    EXPECT_EQ(List().SelectedText(), "English (en-US)");

    // Each row is device tag, stored code, expected locale. Regions of English part ways: en-US
    // gives en, but en-AU gives en-GB. Some languages borrow a neighbour, as lv gives ru. A stored
    // code is matched without regard to case ("RU" gives ru), and a blank one counts as none, so
    // the device's de wins. A stored code that cannot be used ("ar", "klingon") gives English, not
    // the device's German.
    const std::vector<std::array<const char*, 3>> cases{
        {"de-AT", "", "de"},    {"en-US", "", "en"}, {"en-AU", "", "en-GB"}, {"en-IE", "", "en-GB"},
        {"en-GB", "", "en-GB"}, {"ca-ES", "", "es"}, {"uk-UA", "", "ru"},    {"lv", "", "ru"},
        {"nb-NO", "", "no"},    {"fi-FI", "", "en"}, {"zh-CN", "", "en"},    {"he-IL", "", "en"},
        {"de", "RU", "ru"},     {"de", " ", "de"},   {"de", "ar", "en"},     {"de", "klingon", "en"},
    };
    for (const auto& [device, stored, expected] : cases)
        EXPECT_EQ(StartupLocale(device, stored), expected) << device << ", stored: " << stored;
}

TEST_F(LanguageTest, TheArabicStoresBuildIgnoresTheDeviceButNotThePlayer) {
    Configure(R"({"store": "AppStoreArabic"})");
    Boot();

    // In the table above a German device gets de; this store gives it en unless a code is stored.
    EXPECT_EQ(StartupLocale("de"), "en");
    EXPECT_EQ(StartupLocale("de", "fr"), "fr");
}

TEST_F(LanguageTest, AChoiceFromTheListShowsAtOnceAndAfterARestart) {
    const TemporaryFolder tables;
    std::filesystem::copy(Files::Shipped("assets/strings"), tables.Path());
    // Only the German table is replaced, by one with a single known text, so the check does not
    // hang on the shipped translation. The folder is declared outside the earlier run because both
    // runs read from it.
    std::ofstream(tables.Path() / "de.json") << R"({"section.Fractions": "Brüche"})";
    Localization::Current().UseTables(tables.Path());
    const auto title = [] { return Scenes::Active().FindAllInChildren<UI::Label>(); };
    // The labels are looked up afresh on each call, since choosing a language or booting again may
    // change them. Exactly one must carry the German title.
    const auto showsGerman = [&] { return std::ranges::count(title(), "Brüche", &UI::Label::Text) == 1; };

    PlayEarlierRun([&] {
        Boot();
        EXPECT_THAT(List().Options(), SizeIs(22));
        EXPECT_EQ(List().Options().front().text, "Čeština (cs)");
        EXPECT_FALSE(showsGerman());

        Choose(List(), "Deutsch (de)");

        EXPECT_TRUE(showsGerman());
        EXPECT_THAT(Events(), Contains("LanguageChanged: language=German"));
        Quit();
    });

    Boot();
    EXPECT_TRUE(showsGerman());
    EXPECT_EQ(List().SelectedText(), "Deutsch (de)");
    // Restoring the stored language is not reported as a change; only the player's choice in the
    // first run was.
    EXPECT_THAT(EventNames(), Not(Contains("LanguageChanged")));
}

TEST_F(LanguageTest, ArabicAsksForTheDigitsOnceAndAnotherLanguageTakesThemBack) {
    // A stored "ar" starts the game in English, as the first table shows, so Arabic is forced
    // instead.
    forcedLocale = "ar";
    PlayEarlierRun([&] {
        Boot();
        See("DigitsDialog");
        EXPECT_TRUE(ShowsEasternDigits());
        // The choice is dropped when the dialog is closed without confirming: the digits stay
        // Eastern and no event is sent. Even so, the next run does not ask again.
        Tap("WesternDigits");
        Tap("close");
        Settle();
        EXPECT_THAT(EventNames(), Not(Contains("NumbersFormatSelected")));
        Quit();
    });

    Boot();
    Settle();
    EXPECT_FALSE(Sees("DigitsDialog"));
    EXPECT_TRUE(ShowsEasternDigits());

    // Hebrew also runs from right to left, so this shows that the digits depend on the language
    // and not on the direction.
    Select("he");
    EXPECT_FALSE(ShowsEasternDigits());
    EXPECT_TRUE(Language().IsRTLLanguage());
}

TEST_F(LanguageTest, TheDigitsChosenInTheDialogApplyWithOk) {
    forcedLocale = "ar";
    Boot();

    Tap("WesternDigits");
    // Tapping a choice only marks it; the digits change on confirming.
    EXPECT_TRUE(ShowsEasternDigits());
    Tap("digits.confirm");

    EXPECT_FALSE(ShowsEasternDigits());
    EXPECT_THAT(Events(), Contains("NumbersFormatSelected: numbersFormat=Normal"));
}

TEST_F(LanguageTest, UnreadableDigitsAreWestern) {
    Boot();
    for (const char* stored : {"Roman", "7"}) {
        KeyValueStore::Current().SetString(GameLocalizationState::NumbersFormatSettingKeyName, stored);
        // A new state object is made for each stored value so that the value is read anew. Each
        // bad value is reported once, which makes the two messages below.
        EXPECT_EQ(GameLocalizationState().NumbersFormat().Value(), GameNumbersFormat::Normal);
    }
    EXPECT_THAT(log.Messages(), Contains(StartsWith("Report exception.")).Times(2));
}

TEST_F(LanguageTest, ALabelLosesTheVietnameseFontEvenIfItWasHiddenInBetween) {
    Boot();
    auto& label =
        *Instantiate(
             {"Note", [](SceneObject& root) { Content::Kit::Paragraph(Content::Kit::Screen(root), "gate.question"); }})
             .FindInChildren<UI::Label>();
    Step();

    Select("vi");
    EXPECT_NE(label.GetFont(), Font());
    // The label is hidden and shown while it wears the Vietnamese font. If it took that font for
    // its own on coming back, the switch to English would leave it there and the last check would
    // fail.
    label.Owner().SetActive(false);
    label.Owner().SetActive(true);
    Select("en");

    EXPECT_EQ(label.GetFont(), Font());
}

TEST_F(LanguageTest, StatesFollowTheLocaleItsDirectionAndItsDigitsWhileAMirrorIsSetOnce) {
    using namespace Vastrum::App::Localization;
    // Builds one machine with two child states, the first being the initial one, and returns both
    // so that the caller can wire them to a component.
    const auto addStates = [](SceneObject& parent, const char* first, const char* second) {
        SceneObject& machine = parent.AddChild("Machine");
        const std::array<Engine::Ref<State>, 2> states{machine.AddChild(first).Add<State>(),
                                                       machine.AddChild(second).Add<State>()};
        machine.Add<StateMachine>().initialState = states[0];
        return states;
    };
    const Template switches("Switches", [&](SceneObject& root) {
        auto& direction = root.Add<RTLLanguageStateMachine>();
        // std::tuple_cat turns the array of two states into a tuple, which std::tie can assign to
        // the two fields.
        std::tie(direction.defaultState, direction.RTLState) = std::tuple_cat(addStates(root, "ltr", "rtl"));
        auto& digits = root.Add<NumbersFormatStateMachine>();
        std::tie(digits.normalNumbersState, digits.eastArabicNumbersState) =
            std::tuple_cat(addStates(root, "west", "east"));
        const auto locales = addStates(root, "en", "ar");
        for (const Engine::Ref<State>& state : locales)
            state->Owner().Add<LocalizationState>().locale = {{state->Name()}};
        // The component goes on the "Machine" object that holds both states. The default "en" is
        // what a locale without a state of its own falls back to, as "de" does below.
        locales[0]->Owner().Parent()->Add<LocalizationStateMachine>().defaultLocale = Locale{{"en"}};
        root.Add<RevertXScaleInRTLLocale>();
    });
    Boot();
    Select("ar");
    Language().NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
    const SceneObject& root = Instantiate(switches);
    const auto shown = [&] {
        // The machines get three frames to switch before the names are read. Of the six states
        // only the three current ones are listed, each followed by a space.
        Step(3);
        std::string names;
        for (const State* state : root.FindAllInChildren<State>())
            names += state->Name() + " ";
        return names;
    };

    EXPECT_EQ(shown(), "rtl east ar ");
    Select("de");
    EXPECT_EQ(shown(), "ltr west en ");
    // The scale was turned to -1 when the object was created under Arabic, and going to German
    // does not turn it back.
    EXPECT_EQ(root.GetTransform().LocalScale(), Vector3(-1, 1, 1));

    auto& byLocale = *root.FindInChildren<LocalizationStateMachine>();
    // Without a default, a locale that has no state raises an error instead of falling back.
    byLocale.defaultLocale.reset();
    EXPECT_RAISES(byLocale.OnLocaleChanged({{"de"}}), NotSupportedError,
                  "Failed to find state for German (de) locale.");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST(LocaleNames, ThoseThatAreNotOfferedHaveNamesToo) {
    using Vastrum::App::UI::LocaleExtensions::GetDisplayName;
    EXPECT_EQ(GetDisplayName({{"he"}}), "עברית (he)");
    EXPECT_EQ(GetDisplayName({{"ar"}}), "العربية (ar)");
    // The text is reversed by character, not by byte: ñ takes two bytes and 日 three in UTF-8, and
    // both must come out whole.
    EXPECT_EQ(Vastrum::App::UI::LocaleExtensions::ReverseString("añ日"), "日ña");
    EXPECT_THAT(GetDisplayName({{"zh-Hant"}}), EndsWith(" (繁體)"));
}

} // namespace
} // namespace Testing

/*
 * Plays the whole game from a test: it prepares settings and progress, launches, moves between
 * scenes, taps what is visible and reads back the recorded events. Nearly everything rests on
 * WaitFor, which steps the game until a condition holds or patience runs out. Configuration and a
 * forced locale belong before the launch. Time, random numbers and the wall clock are under the
 * driver's control, which makes runs repeatable.
 */
#include "tests/support/Game/GameDriver.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "content/Catalogue.h"
#include "engine/Base/Log.h"
#include "engine/Base/Random.h"
#include "engine/Base/Single.h"
#include "engine/Device/Application.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Localization/Localization.h"
#include "engine/Timeline/TimelinePlayer.h"
#include "game/Scenes/LoadingProgress/LoadingScreen.h"
#include "tests/support/Network/Journal.h"
#include "tests/support/Services/Recorders.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;
using Ondrel::KeltorMath::Section;

namespace {

/// Oldest first.
constexpr std::array EventJournals{"events.jsonl.old", "events.jsonl"};

// Counted in the game's unscaled time, which advances with the steps.
constexpr Seconds Patience = 30s;

std::string DescribeScreen() {
    return fmt::format("The scene '{}' shows: {}", GameDriver::SceneName(), fmt::join(VisibleTexts(), " | "));
}

/// A dialog does not listen to its buttons until its entrance is over.
bool IsEasingIn(const SceneObject& object) {
    const auto isEntrance = [](const TimelinePlayer* player) {
        // Looping timelines are left out, as they would never be over and a tap would wait in
        // vain.
        return player->IsPlaying() && player->wrapMode == WrapMode::Stop;
    };
    // Looks at the object with everything below it, then does the same for each parent, so an
    // entrance anywhere in the dialog around a button is noticed.
    return std::ranges::any_of(object.FindAll<TimelinePlayer>(), isEntrance) ||
           (object.Parent() && IsEasingIn(*object.Parent()));
}

} // namespace

GameDriver::GameDriver() : Hand([this] { Step(); }) {
    Log::SetPrinting(std::getenv("GRUMKIN_TEST_LOG") != nullptr);
    Random::Seed(1);
    // The wall clock is the start date plus the skipped time plus the unscaled game time, so it
    // moves only when the game steps or a test skips ahead.
    replacements.Add(Clock::Replace(
        [this] { return StartDate + skippedWallTime + duration_cast<Ticks>(Time::Now(TimeMode::Unscaled)); }));
}

GameDriver::~GameDriver() {
    // Done here so that the scenes go while the driver's replacements are still in place.
    Scenes::UnloadAll();
}

void GameDriver::Configure(std::string_view json) {
    replacements.Add(BuildConfig::Override(json));
}

void GameDriver::StoreProgress(const std::string& sectionId, int numberOfCompletedLevels) {
    Ondrel::Player::StoredSettingsUtility::WriteEncryptedText(Section::SettingKeyFor({sectionId}),
                                                              Section::State{numberOfCompletedLevels}.ToJson());
}

void GameDriver::Launch() {
    Content::FillCatalogue();
    // The selector has to be in place before the game starts; without a forced locale the existing
    // choice stands.
    if (!forcedLocale.empty())
        Localization::Current().startupSelector = [locale = Locale{{forcedLocale}}](const auto&) { return locale; };
    Content::StartGame();
}

void GameDriver::Boot() {
    Launch();
    WaitForScene(Content::Keys::Home);
}

void GameDriver::Quit() {
    // Emitted first, so that listeners in the scenes still hear it before they are unloaded.
    Application::Current().quitting.Emit();
    Scenes::UnloadAll();
}

Section& GameDriver::SectionNamed(const std::string& id) {
    return TheGame().State().GetSectionBy({id});
}

void GameDriver::WaitForScene(std::string_view name) const {
    using Vastrum::Zephrane::Scenes::LoadingProgress::LoadingScreen;
    WaitFor(fmt::format("The scene '{}'", name), [&] { return SceneName() == name; });
    // The new scene can already be current while the loading screen still covers it, hence the
    // second wait.
    WaitFor("The end of the loading screen", [] { return !FirstActiveComponent<LoadingScreen>(); });
}

void GameDriver::GoToMap(const std::string& sectionId) const {
    const Ondrel::AssetReferenceScene& map = SectionNamed(sectionId).Config().mapSceneReference;
    TheGame().State().SelectSection({sectionId});
    Await(TheGame().Navigation().GoTo(map, 0s, true));
    WaitForScene(map.key);
}

void GameDriver::GoToLevel(const std::string& sectionId, int level) const {
    GoToMap(sectionId);
    Section& section = SectionNamed(sectionId);
    const Ondrel::KeltorMath::LevelId id(section, level);
    section.SelectLevel(id);
    Await(TheGame().Navigation().GoTo(section.Levels().at(id.ToIndex()), 0s, false));
    // The navigation has been awaited, so the name matches at once and this only waits for the
    // loading screen to go.
    WaitForScene(SceneName());
}

SceneObject& GameDriver::See(std::string_view name) const {
    WaitFor(fmt::format("'{}'", name), [&] { return Sees(name); });
    // WaitFor throws if the name never shows up, so there is an object to return here.
    return *FindVisible(name);
}

void GameDriver::Tap(std::string_view name) {
    const auto isReady = [&] {
        SceneObject* target = FindVisible(name);
        return target && IsReachable(*target) && !IsEasingIn(*target);
    };
    // Fails early, with a description of the screen, if the target does not appear at all.
    See(name);
    // When patience runs out the tap is tried all the same, for the error that says what is in its way.
    const auto end = Time::Now(TimeMode::Unscaled) + Patience;
    while (!isReady() && !Time::HasReached(end, TimeMode::Unscaled))
        Step();
    Tap(See(name));
}

void GameDriver::ScrollTo(std::string_view name) {
    const auto rectangles = Scenes::Active().FindAllInChildren<UI::RectTransform>();
    ScrollIntoView(*Single(rectangles, [&](const UI::RectTransform* rect) { return rect->Name() == name; }));
}

void GameDriver::PassParentGate() {
    for (const char* digit : {"1", "9", "8", "5"})
        Tap(digit);
}

void GameDriver::Settle() const {
    Run(700ms);
}

std::vector<std::string> GameDriver::Events() const {
    // The records are replayed through a recorder, oldest journal first, so the result has its
    // usual text form and the order in which things happened.
    AnalyticsRecorder recorder;
    for (const char* journal : EventJournals)
        for (const nlohmann::ordered_json& record : ReadJournal(device.DataFolder() / journal)) {
            Ondrel::Core::Analytics::AnalyticsEventProperties properties;
            for (const auto& [name, value] : record["properties"].items())
                properties.Set(name, value.get<std::string>());
            recorder.TrackEvent(record["name"], properties);
        }
    return recorder.events;
}

std::vector<std::string> GameDriver::EventNames() const {
    std::vector<std::string> names = Events();
    // Without a colon the search gives npos, and the whole text is kept.
    for (std::string& name : names)
        name = name.substr(0, name.find(':'));
    return names;
}

void GameDriver::ForgetEvents() const {
    // Removing a journal that does not exist is not an error.
    for (const char* journal : EventJournals)
        std::filesystem::remove(device.DataFolder() / journal);
}

void GameDriver::WaitFor(std::string_view what, const std::function<bool()>& condition) const {
    const auto end = Time::Now(TimeMode::Unscaled) + Patience;
    // The condition is tested before the first step and again before each look at the time, so one
    // that already holds costs no step, and one that comes true at the last moment still counts.
    for (; !condition(); Step())
        if (Time::HasReached(end, TimeMode::Unscaled))
            throw Error(fmt::format("{} did not come. {}", what, DescribeScreen()));
}

} // namespace Testing

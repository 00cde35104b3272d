/*
 * These tests drive the log viewer as a player would: they draw circles to open it, tap its
 * buttons by name and read the texts on screen. Start creates the reporter from the catalogue and
 * has to come before anything that uses it. Entries go through the global log, and from there into
 * the viewer's list and its queue of alerts. The passing of frames decides which alerts are still
 * showing.
 */
#include "content/LogViewer/LogViewer.h"
#include "core/LogsViewer/LogList.h"
#include "core/LogsViewer/Reporter.h"
#include "engine/Assets/Catalogue.h"
#include "engine/Base/Files.h"
#include "engine/Device/Device.h"
#include "engine/Input/PointerRouter.h"
#include "engine/Storage/KeyValueStore.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Stage/Stage.h"

#include <fstream>

namespace {

using namespace Engine;
using testing::AllOf, testing::Not, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsSupersetOf,
    testing::SizeIs, testing::StartsWith;
using Testing::FindVisible;
using Testing::VisibleTexts;

class LogViewer : public Testing::Stage {
public:
    // Points the device at a temporary folder, so that saved files do not outlast the test, and
    // registers the viewer with "Home" as the name of its home screen.
    LogViewer() {
        Device::Current().dataFolder = folder.Path();
        Content::AddLogViewer("Home");
    }

    // The permission for alerts is set before the first frame, so no alert can show ahead of it.
    void Start(bool allowsAlerts = true) {
        reporter = Instantiate(*Catalogue::Get<Template>(Content::LogViewerKey)).Get<Reporter>();
        Reporter::SetIsErrorNotifioncationsEnabled(allowsAlerts);
        Step();
    }

    void Open() { DrawCircles(2); }
    bool IsOpen() const { return Testing::IsVisible(reporter->window); }
    void TapOn(std::string_view name) { Tap(Ref<SceneObject>(FindVisible(name))); }

    // Writes an entry and takes the resulting error out of the test's own log, so that a later
    // TakeErrors finds nothing but what the viewer itself reported.
    void LogExpected(LogType type, std::string message, std::string stackTrace = {}) {
        Log::Write({type, std::move(message), std::move(stackTrace)});
        log.TakeErrors();
    }

    Testing::TemporaryFolder folder;
    Ref<Reporter> reporter;
};

TEST_F(LogViewer, OpensOnTwoCirclesAndNotOnAScribble) {
    Start();
    DrawCircles(1.2f);
    PressAt({300, 300});
    // Sweeps 400 pixels to and fro while moving down one pixel a stroke. The path is long but
    // never goes round, so it must not count as circles.
    for (int stroke = 0; stroke < 40; ++stroke)
        MoveTo({stroke % 2 == 0 ? 700 : 300, 300 + stroke});
    Release();
    EXPECT_FALSE(IsOpen());

    pointerId = MousePointerId;
    // Circles the other way round, drawn with the mouse, open the viewer as well.
    DrawCircles(-2);
    EXPECT_TRUE(IsOpen());
    TapOn("Close");
    EXPECT_FALSE(IsOpen());
}

TEST_F(LogViewer, SurvivesLoadsAndCanBeLimitedToTheHomeScreen) {
    Start();
    reporter->SetShowOnlyForHomeScreen(true);
    // "Level" comes first so that the refusal is checked while the window is still closed. Opening
    // it in "Home" then also shows that the reporter outlived both loads.
    for (const std::string scene : {"Level", "Home"}) {
        Await(Scenes::Load(scene, [](SceneObject&) {}));
        Open();
        EXPECT_EQ(IsOpen(), scene == "Home");
    }
}

TEST_F(LogViewer, AlertsGoOneASecondAndLeaveTheGamePlayable) {
    Start();
    for (const LogType type : {LogType::Error, LogType::Warning, LogType::Assert, LogType::Log, LogType::Exception})
        LogExpected(type, "oh");
    Run(900ms);
    // Warnings and plain entries raise no alert, and the other three wait together in the order in
    // which they came.
    EXPECT_THAT(VisibleTexts(), ElementsAre("[Error] oh", "[Assert] oh", "[Exception] oh"));
    EXPECT_EQ(UI::RectTransform::Of(*FindVisible("Alert")).ScreenRect().max.x, 384);
    // A point over the alerts hits no object, so taps there still reach the game.
    EXPECT_EQ(PointerRouter::Current().ObjectAt({20, 710}), nullptr);
    Run(1s);
    EXPECT_THAT(VisibleTexts(), ElementsAre("[Assert] oh", "[Exception] oh"));
    // That makes 3.1 seconds in all, and at one alert a second the third is gone after 3.
    Run(1200ms);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(LogViewer, AFloodOfErrorsLeavesOnlyTheNewestAlerts) {
    Start();
    Log::SetPrinting(false);
    for (int number = 1; number <= 80; ++number)
        LogExpected(LogType::Error, std::to_string(number));
    Step();
    // The newest 50 are kept, which are 31 to 80.
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("[Error] 31"), Not(Contains("[Error] 30"))));

    // Longer frames make the long wait cheap: 48 seconds take 192 of them.
    frameTime = 250ms;
    Run(48s);
    // Fifty alerts at one a second need about 50 seconds, so the last is still there after 48 and
    // gone well before 63.
    EXPECT_THAT(VisibleTexts(), Contains("[Error] 80"));
    Run(15s);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(LogViewer, TheAlertsButtonIsStoredAndTheQueueRunsOnMeanwhile) {
    Start();
    Open();
    TapOn("ErrorAlerts");
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(KeyValueStore::Current().GetInt("Reporter.ShowErrorAlerts", -1), 0);
    TapOn("Close");
    LogExpected(LogType::Error, "old");
    Step();
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    Open();
    LogExpected(LogType::Error, "new");
    TapOn("ErrorAlerts");
    TapOn("Close");
    EXPECT_EQ(KeyValueStore::Current().GetInt("Reporter.ShowErrorAlerts", -1), 1);
    // "old" used up its time in the queue while alerts were hidden, so it does not appear when
    // they are switched back on.
    EXPECT_THAT(VisibleTexts(), ElementsAre("[Error] new"));
}

TEST_F(LogViewer, ABuildWithoutNotificationsNeverAlerts) {
    Start(false);
    Open();
    // Tapping the button twice passes through both of its states, and neither may bring alerts
    // back.
    for (const char* name : {"ErrorAlerts", "ErrorAlerts", "Close"})
        TapOn(name);
    LogExpected(LogType::Error, "unseen");
    Step();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(LogViewer, ListsTheNewestEntriesScrollsFiltersAndShowsOneWhole) {
    Start(false);
    Log::SetPrinting(false);
    for (int number = 0; number < 2500; ++number)
        Log::Info("line {}", number);
    Open();
    LogExpected(LogType::Error, "first\nsecond", "at Gate.cpp:7");
    Step();
    // The list holds 2000 entries, which are the error and the newest 1999 lines. A row shows the
    // first line of its message.
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"line 2499", "first", "1999"}));

    const Vector2 onList = *Testing::PointOn(*FindVisible("Entries"));
    TurnWheel(onList, {0, 10'000});
    EXPECT_THAT(VisibleTexts(), AllOf(Contains("line 501"), Not(Contains("line 500"))));

    // Hides the plain entries, so the one row left to tap is the error. Opening it shows all of
    // its message and the stack trace.
    TapOn("Information");
    Step();
    TapOn("Entry");
    EXPECT_THAT(VisibleTexts(),
                AllOf(Contains("[Error] first\nsecond\nat Gate.cpp:7"), Not(Contains(StartsWith("line")))));
}

TEST_F(LogViewer, SavesTwoLinesAnEntryInPlaceOfTheLastFileAndSharesIt) {
    const std::filesystem::path file = folder.Path() / "logs.txt";
    // The old file is longer than the new text, so any part of it that was not replaced would show
    // up below.
    std::ofstream(file) << std::string(1000, 'x');
    std::vector<std::filesystem::path> shared;
    Device::Current().shareSheet = [&](const auto& offered) { shared.push_back(offered); };
    Start();
    Log::Info("hello");
    LogExpected(LogType::Exception, "bang", "at Gate.cpp:7");
    Open();

    TapOn("Save");
    EXPECT_EQ(Files::Read(file), "[Log] hello\n[Stacktrace] \n[Exception] bang\n[Stacktrace] at Gate.cpp:7\n");
    EXPECT_EQ(log.Messages().back(), "Log saved to " + file.string());
    TapOn("Share");

    // The data folder is now a file, so nothing can be written inside it. Sharing then logs one
    // error and offers no second file.
    Device::Current().dataFolder = file;
    TapOn("Share");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(shared, ElementsAre(file));
}

} // namespace

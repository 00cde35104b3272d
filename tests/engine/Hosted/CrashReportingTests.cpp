/*
 * Checks what crash reporting leaves on disk: an install id, a journal of events and a journal of
 * errors. The fixture gives each test a device with its own data folder and records the log, and
 * the tests read the files back or damage them. Failures to write are expected to reach the log
 * and not the caller.
 */
#include "engine/Device/Device.h"
#include "engine/Hosted/CrashReporting.h"
#include "engine/Hosted/DataFiles.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Device/TestDevice.h"
#include "tests/support/Network/Journal.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine {
namespace {

class Reports : public testing::Test {
protected:
    auto Journal(const char* name) const { return Testing::ReadJournal(device.DataFolder() / name); }

    Testing::LogRecorder log;
    Testing::TestDevice device;
};

TEST_F(Reports, TheInstallIdIsKeptAndADamagedOneIsReplaced) {
    const std::optional<Guid> first = CrashReporting::GetInstallId().Result();
    ASSERT_TRUE(first);
    EXPECT_EQ(CrashReporting::GetInstallId().Result(), first);
    std::ofstream(device.DataFolder() / "install-id") << "garbage";
    // A new id is made instead of an empty answer or the damaged text.
    EXPECT_THAT(CrashReporting::GetInstallId().Result(), testing::Optional(testing::Ne(*first)));
}

TEST_F(Reports, AJournalStaysBoundedAndKeepsTheLatest) {
    // The stray byte is not valid UTF-8 and the line break would split an entry, yet each event
    // must remain one readable line of JSON.
    for (int number = 0; number < 100; ++number)
        CrashReporting::TrackEvent(std::to_string(number), {{"text", "\xFF\n" + std::string(10'000, 'x')}});
    EXPECT_EQ(Journal("events.jsonl").back()["name"], "99");
    // The text alone is as long as a whole journal may be, so this event cannot be stored in full.
    CrashReporting::TrackEvent("huge", {{"text", std::string(DataFiles::JournalSizeLimit, 'x')}});

    // A default-constructed directory iterator marks the end, so this collects every file in the
    // folder.
    const std::vector files(std::filesystem::directory_iterator(device.DataFolder()), {});
    EXPECT_EQ(files.size(), 2);
    for (const auto& file : files)
        EXPECT_LE(file.file_size(), DataFiles::JournalSizeLimit);
}

TEST_F(Reports, AFolderThatCannotBeWrittenIsOnlyLoggedOnce) {
    // Nothing can be created below /dev/null because it is not a folder, whatever rights the user
    // has.
    Device::Current().dataFolder = "/dev/null/folder";
    CrashReporting::TrackEvent("first", {});
    CrashReporting::TrackEvent("second", {});
    EXPECT_THAT(log.Messages(), testing::ElementsAre(testing::HasSubstr("could not be written")));
    EXPECT_EQ(CrashReporting::GetInstallId().Result(), std::nullopt);
}

TEST_F(Reports, TheExceptionThatEndsTheProcessIsReported) {
    const auto reporting =
        CrashReporting::ReportUnhandledExceptions([] { return CrashReporting::Attachments{{"the log"}}; });
    // The statement runs in a child process. An exception that leaves a thread's function ends
    // that process, and the report reaches this one through the shared data folder.
    EXPECT_DEATH(std::thread([] { throw Error("Boom"); }).join(), "Boom");

    const auto report = Journal("errors.jsonl").at(0);
    EXPECT_EQ(report["error"], "Engine::Error: Boom");
    EXPECT_EQ(report["handled"], false);
    EXPECT_EQ(report["attachments"][0]["text"], "the log");
}

} // namespace
} // namespace Engine

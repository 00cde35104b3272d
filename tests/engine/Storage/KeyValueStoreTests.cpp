/*
 * Exercises the settings store on a real database file, through ordinary use as well as kills,
 * failing disks, damage and a lock held elsewhere. The outcome is mostly judged by a second store
 * opened on the same folder, because the first also shows values that it has not saved. For
 * failures, 200 keys are filled with one letter: counting the keys that still hold it tells a
 * whole old or new state from a mixture.
 */
#include "engine/Base/Files.h"
#include "engine/Device/Application.h"
#include "engine/Storage/KeyValueStore.h"
#include "tests/support/Base/LogRecorder.h"
#include "tests/support/Device/FailingDisk.h"
#include "tests/support/Device/TestDevice.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::FailingDisk;
using testing::HasSubstr;

class Store : public testing::Test {
protected:
    static constexpr int KeyCount = 200;

    KeyValueStore Open() const { return KeyValueStore(device.DataFolder()); }

    /// Enough to take several pages of the file.
    static void Fill(KeyValueStore& store, char letter) {
        for (int key = 0; key < KeyCount; ++key)
            store.SetString(std::to_string(key), std::string(60, letter));
    }

    void SaveFilled(char letter) const {
        KeyValueStore store = Open();
        Fill(store, letter);
        store.Save();
    }

    // Opens a store of its own, so the count covers what has reached the file. A key that is
    // missing or holds another letter is not counted.
    int CountOnDisk(char letter) const {
        const KeyValueStore store = Open();
        int count = 0;
        for (int key = 0; key < KeyCount; ++key)
            count += store.GetString(std::to_string(key)) == std::string(60, letter) ? 1 : 0;
        return count;
    }

    void Overwrite(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

    Testing::LogRecorder log;
    Testing::TestDevice device;
    // Initialized from the device, which therefore has to be declared before it.
    std::filesystem::path file = device.DataFolder() / "settings.db";
};

TEST_F(Store, KeepsWhatWasSavedInItsOwnKind) {
    using namespace std::string_literals;
    // A quote, an SQL command, a zero byte and a letter outside ASCII. The s suffix makes a
    // std::string of the full length, where a plain literal would end at the zero byte.
    const std::string awkward = "'); DROP TABLE settings; --\0é"s;
    KeyValueStore store = Open();
    store.SetInt("int", -7);
    store.SetFloat("float", 2);
    store.SetString("digits", "12");
    store.SetString(awkward, awkward);
    store.SetInt("deleted", 1);
    store.Save();
    // Already on disk by now, so the second save has to remove the key and not merely leave it
    // out.
    store.DeleteKey("deleted");
    store.Save();
    store.SetInt("unsaved", 1);

    const KeyValueStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("int"), -7);
    EXPECT_EQ(reopened.GetFloat("float"), 2);
    EXPECT_EQ(reopened.GetString("digits"), "12");
    // Text made of digits is not turned into a number; the default comes back instead.
    EXPECT_EQ(reopened.GetInt("digits", 5), 5);
    EXPECT_EQ(reopened.GetString(awkward), awkward);
    EXPECT_FALSE(reopened.HasKey("deleted") || reopened.HasKey("unsaved") || reopened.HasKey("INT"));

    store.DeleteAll();
    store.SetInt("after", 1);
    store.Save();
    EXPECT_FALSE(Open().HasKey("int"));
    EXPECT_TRUE(Open().HasKey("after"));
}

TEST_F(Store, SavesItselfOnPauseLossOfFocusAndQuit) {
    Application& application = Application::Current();
    KeyValueStore::Current().SetInt("n", 1);
    application.pauseChanged.Emit(true);
    EXPECT_EQ(Open().GetInt("n"), 1);
    // A new value for each signal, so that an earlier save cannot make a later check pass.
    KeyValueStore::Current().SetInt("n", 2);
    application.focusChanged.Emit(false);
    EXPECT_EQ(Open().GetInt("n"), 2);
    KeyValueStore::Current().SetInt("n", 3);
    application.quitting.Emit();
    EXPECT_EQ(Open().GetInt("n"), 3);
}

TEST_F(Store, TwoRunningCopiesKeepEachOthersChanges) {
    SaveFilled('a');
    KeyValueStore first = Open();
    // Both stores are open before either saves. If the second wrote back all it had read, key "0"
    // would return to its old value.
    KeyValueStore second = Open();
    first.SetString("0", "first");
    second.SetString("1", "second");
    first.Save();
    second.Save();
    EXPECT_EQ(Open().GetString("0"), "first");
    EXPECT_EQ(Open().GetString("1"), "second");
}

TEST_F(Store, AProcessKilledAtAnyWriteOfASaveLeavesTheOldState) {
    SaveFilled('a');
    int kills = 0;
    for (;; ++kills) {
        // The child process is killed at a write, one write later in each round. When the save
        // gets by without reaching that write, the child exits normally and the loop ends.
        if (fork() == 0) {
            const FailingDisk disk(FailingDisk::Call::Write, kills, FailingDisk::Disaster::Kill);
            SaveFilled('b');
            // Leaves at once, without running the rest of the tests or their clean-up in the
            // child.
            std::_Exit(0);
        }
        if (int status = 0; wait(&status) && !WIFSIGNALED(status))
            break;
        ASSERT_EQ(CountOnDisk('a'), KeyCount) << "after write " << kills;
    }
    // Makes sure that the kills really fell within the save, at several different writes.
    EXPECT_GT(kills, 5);
    EXPECT_EQ(CountOnDisk('b'), KeyCount);
}

TEST_F(Store, AWriteOrSyncThatFailsAtAnyCallKeepsTheOldStateUntilASaveSucceeds) {
    using enum FailingDisk::Call;
    using enum FailingDisk::Disaster;
    for (const auto [call, disaster] : {std::pair{Write, DiskFull}, {Write, BrokenDisk}, {Sync, BrokenDisk}}) {
        SaveFilled('a');
        KeyValueStore store = Open();
        Fill(store, 'b');
        // The failing disk lasts just for this call, so the count that follows reads through a
        // working one.
        const auto failsAfter = [&](int goodCalls) {
            const FailingDisk disk(call, goodCalls, disaster);
            store.Save();
            return disk.HasFailed();
        };
        int failures = 0;
        // The same store is saved again each round without being refilled, so its changes must
        // outlive each failed save. Letting one more call succeed each time moves the failure
        // through the whole save until none occurs.
        for (; failsAfter(failures); ++failures) {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
            ASSERT_EQ(CountOnDisk('a'), KeyCount) << "after call " << failures;
        }
        EXPECT_GT(failures, call == Write ? 5 : 1);
        EXPECT_EQ(CountOnDisk('b'), KeyCount);
    }
}

TEST_F(Store, AReadOnlyFolderIsReadAndLogsEverySave) {
    SaveFilled('a');
    const FailingDisk readOnly(FailingDisk::ReadOnly{});
    KeyValueStore store = Open();
    EXPECT_EQ(store.GetString("0"), std::string(60, 'a'));
    store.SetString("0", "b");
    store.Save();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    // The change stays in memory although it could not be written.
    EXPECT_EQ(store.GetString("0"), "b");
}

TEST_F(Store, ADamagedFileIsSetAsideAndWhatCanBeReadIsKept) {
    constexpr std::size_t Page = 4096;
    SaveFilled('a');
    const std::string sound = Files::Read(file);
    // Three kinds of damage: nothing readable, the last page cut off, and the third page
    // overwritten. They are expected to save no keys, some of them, and all of them.
    const std::pair<std::string, testing::Matcher<int>> cases[] = {
        {std::string(sound.size(), 'x'), 0},
        {sound.substr(0, sound.size() - Page), testing::AllOf(testing::Gt(0), testing::Lt(KeyCount))},
        {std::string(sound).replace(2 * Page, Page, Page, 'x'), KeyCount},
    };
    for (int number = 0; const auto& [damaged, kept] : cases) {
        Overwrite(damaged);
        EXPECT_THAT(CountOnDisk('a'), kept);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
        // The damaged bytes are kept unchanged in a file of their own, and the number rises so
        // that earlier ones are not replaced.
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", file.string(), ++number)), damaged);
        // The second opening finds a repaired file. If it logged damage again, the next round
        // would see two errors instead of one.
        EXPECT_THAT(CountOnDisk('a'), kept);
    }
}

TEST_F(Store, AFileThatIsDamagedDuringPlayIsWrittenAnew) {
    SaveFilled('a');
    KeyValueStore store = Open();
    Overwrite("These bytes are not a database.");
    store.SetInt("won", 1);
    store.Save();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
    // The old keys are no longer in the file, so the save has to write all that the store holds
    // and not just its latest change.
    EXPECT_EQ(CountOnDisk('a'), KeyCount);
    EXPECT_EQ(Open().GetInt("won"), 1);
}

TEST_F(Store, AFileThatCouldNotBeReadIsNotOverwritten) {
    SaveFilled('a');
    sqlite3* otherProgram = nullptr;
    sqlite3_open(file.c_str(), &otherProgram);
    // An exclusive transaction on another connection keeps the store from reading the file as it
    // opens.
    sqlite3_exec(otherProgram, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    KeyValueStore store = Open();
    sqlite3_close(otherProgram);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("saves nothing")));

    Fill(store, 'b');
    // The lock went with the closed connection, so writing would be possible. The store still has
    // to refrain, since it never read the values that it would replace.
    store.Save();
    EXPECT_EQ(CountOnDisk('a'), KeyCount);
}

} // namespace
} // namespace Engine

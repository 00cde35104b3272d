/*
 * Checks that progress survives failing disks and damaged files. One fixture lets disk calls fail
 * while the game runs, then compares the store in memory with a second one opened on the same
 * folder. The other keeps a sound copy of an earlier run's file, writes a damaged version in its
 * place and starts the game on it in a child process. What that process left behind is then read
 * through SQLite itself, so the game's own store does not vouch for its work.
 */
#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"
#include "engine/Base/Files.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/App/DevSettings/DevelopmentSettings.h"
#include "game/Configuration/Sections/Section.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Device/FailingDisk.h"
#include "tests/support/Game/ChildProcess.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Game/Pupil.h"

#include <sqlite3.h>

#include <fstream>
#include <map>

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;

/// The development build, in which a stored switch leaves one grumkin in a level, so that one answer wins it.
class FailingSaveTest : public GameTest {
protected:
    static inline const std::string SectionName = "Subtraction20";

    FailingSaveTest() {
        Configure(R"({"releaseType": "Editor"})");
        Ondrel::DevelopmentSettings::SetOneGrumkinPerLevelEnabled(true);
        // Puts the switch on the disk before a test makes the disk fail.
        KeyValueStore::Current().Save();
    }

    void BootDevelopmentBuild() {
        Launch();
        Tap("environment.start");
        WaitForScene(Content::Keys::Home);
    }

    /// The section's progress as a store holds it, encrypted.
    static std::string Progress(const KeyValueStore& store) {
        using Ondrel::KeltorMath::Section;
        using Ondrel::Player::EncryptedPreferencesDecorator;
        return store.GetString(EncryptedPreferencesDecorator::EncryptKey(Section::SettingKeyFor({SectionName})));
    }

    // Opens a new store on the folder, so it sees what reached the disk and not what the running
    // game holds in memory.
    std::string ProgressOnDisk() const { return Progress(KeyValueStore(device.DataFolder())); }

    void Win(int level) {
        GoToLevel(SectionName, level);
        Pupil(*this).Win();
    }

    void ExpectFailedSaves() {
        // Each would also pass on an empty list, so the log must hold at least one error besides.
        EXPECT_THAT(log.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("could not be saved"))));
    }
};

TEST_F(FailingSaveTest, AWinThatCannotBeSavedIsShownAndLoggedAndTheFileKeepsTheLastGoodState) {
    using enum FailingDisk::Call;
    using enum FailingDisk::Disaster;
    BootDevelopmentBuild();
    int level = 1;
    for (const auto [call, disaster] : {std::pair{Write, BrokenDisk}, {Write, DiskFull}, {Sync, BrokenDisk}}) {
        // Lets the failure strike one call later each round, until a win is saved without meeting
        // it. If a save made three such calls, levels 1 to 3 would fail, level 4 would be saved
        // and the next disaster would begin at level 5. Each round needs a new level, so that
        // there is new progress to save.
        for (int goodCalls = 0;; ++goodCalls, ++level) {
            SCOPED_TRACE(fmt::format("level {}, after {} good calls", level, goodCalls));
            const std::string lastGood = ProgressOnDisk();
            bool hasFailed = false;
            {
                // Lives in a block of its own, so that the disk works again before the file is
                // read back.
                const FailingDisk disk(call, goodCalls, disaster);
                Win(level);
                hasFailed = disk.HasFailed();
            }
            EXPECT_NE(Progress(KeyValueStore::Current()), lastGood) << "the game holds the win";
            if (!hasFailed) {
                EXPECT_EQ(ProgressOnDisk(), Progress(KeyValueStore::Current()));
                break;
            }
            ExpectFailedSaves();
            ASSERT_EQ(ProgressOnDisk(), lastGood);
        }
        ++level;
    }
    // Each round moves on by one level from 1, so a level above 10 means at least ten rounds.
    // Three of them ended in a good save, which leaves seven or more that failed.
    EXPECT_GT(level, 10) << "a save makes several writes";
}

TEST_F(FailingSaveTest, InAReadOnlyFolderTheGamePlaysOnAndLogsEachSave) {
    StoreProgress(SectionName, 3);
    KeyValueStore::Current().Save();
    const std::string stored = ProgressOnDisk();
    // Comes after the save and the reading of the stored progress, and before the store is
    // reopened, so that the game meets the read-only folder from its start.
    const FailingDisk readOnly(FailingDisk::ReadOnly{});
    device.ReopenStore();

    BootDevelopmentBuild();
    Win(4);
    Tap("level.next");
    Pupil(*this).Win();

    ExpectFailedSaves();
    EXPECT_EQ(ProgressOnDisk(), stored);
}

/// What the file holds, read without the store.
std::map<std::string, std::string> Rows(const fs::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    std::map<std::string, std::string> rows;
    sqlite3_stmt* statement = nullptr;
    // quote() gives each value as an SQL literal, so a change of type shows too: the number 1
    // reads 1, but the text reads '1'.
    sqlite3_prepare_v2(database, "SELECT key, quote(value) FROM settings", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

void Execute(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

/// The store of an earlier run that won a level and changed settings, damaged in ways that a disk or a hand can.
class DamagedStoreTest : public GameTest {
protected:
    DamagedStoreTest() {
        PlayEarlierRun([&] {
            Boot();
            GoToLevel("Addition20", 1);
            Pupil(*this).Win();
            Quit();
        });
        // Copied after the earlier run has quit, so the copy holds all that the run saved.
        fs::copy_file(file, sound);
    }

    // Opening the stream this way empties the file first, so a shorter text leaves no tail of the
    // old one.
    void Overwrite(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

    /// Starts the game on the file as it is now, in a process of its own, and waits for the home screen.
    std::map<std::string, std::string> PlayOn(const std::string& damage) {
        const bool reachedHome = RunInChildProcess([&] {
            device.ReopenStore();
            Launch();
            // Waits for either, since a damaged value can bring up the update dialog before the
            // home screen.
            RunUntil([] { return Sees("UpdateDialog") || SceneName() == Content::Keys::Home; });
            if (Sees("UpdateDialog"))
                Tap("update.play");
            WaitForScene(Content::Keys::Home);
            Quit();
            // Takes the errors out unjudged, as damage may well be logged. The run is judged by
            // failed expectations alone.
            log.TakeErrors();
            return !HasFailure();
        });
        EXPECT_TRUE(reachedHome) << damage;
        return Rows(file);
    }

    const fs::path file = device.DataFolder() / "settings.db";
    TemporaryFolder copies;
    // Must stay below `copies`, whose path it uses: members are initialised in the order of their
    // declaration.
    const fs::path sound = copies.Path() / "sound.db";
};

/// An unreadable value counts as its default. That of the update dialog is to show it, and showing it lets the player
/// reset the progress once more.
bool IsConsequence(std::string_view damaged, std::string_view changed) {
    return damaged == "App.Updates.NewStructureUpdate.Dialog.ShouldBeShown" &&
           changed == "App.Updates.NewStructureUpdate.Player.CanResetProgress";
}

TEST_F(DamagedStoreTest, EachDamagedValueLeavesEveryOtherValueAsItWas) {
    // The game may change values merely by starting, so the comparison is with a run on the
    // undamaged file, not with the sound copy.
    const std::map<std::string, std::string> untouched = PlayOn("none");
    ASSERT_GT(untouched.size(), 5);
    for (const auto& [key, value] : Rows(sound)) {
        // SQL literals, put into the statement as they stand: a blob that is no valid UTF-8, a
        // text that breaks off, a negative number and a huge one.
        for (const std::string& damage : {"x'FF00FE'", "'{\"'", "-1", "1e300"}) {
            // Starts from the sound file each time, so that damages do not add up.
            Overwrite(Files::Read(sound));
            Execute(file, fmt::format("UPDATE settings SET value = {} WHERE key = '{}'", damage, key));

            const std::map<std::string, std::string> kept = PlayOn(fmt::format("{} = {}", key, damage));
            for (const auto& [other, otherValue] : untouched)
                if (other != key && !IsConsequence(key, other))
                    EXPECT_EQ(kept.contains(other) ? kept.at(other) : "nothing", otherValue)
                        << other << " after " << key << " = " << damage;
        }
    }
}

TEST_F(DamagedStoreTest, ATruncatedOrGarbledFileIsSetAsideAndTheGameStarts) {
    const std::string bytes = Files::Read(sound);
    // Half the file, then a file with bytes 100 to 299 overwritten, which spares SQLite's header
    // of 100 bytes, then one without any of its old content, and last an empty one.
    for (const std::string& damaged :
         {bytes.substr(0, bytes.size() / 2), std::string(bytes).replace(100, 200, 200, '#'),
          std::string(bytes.size(), 'x'), std::string()}) {
        Overwrite(damaged);
        PlayOn(fmt::format("{} bytes", damaged.size()));
        const fs::path aside = device.DataFolder() / "settings.db.damaged-1";
        // To SQLite an empty file is a valid database without tables, so no copy is asked for.
        if (!damaged.empty())
            EXPECT_EQ(Files::Read(aside), damaged);
        // Frees the name, as each round expects its copy under the same number. Removing a file
        // that is not there is no error.
        fs::remove(aside);
    }
}

} // namespace
} // namespace Testing

/*
 * Puts a layer between SQLite and the system's own file access that can make chosen calls fail.
 * SQLite opens its files through this layer, and each operation is handed on to the real file
 * unless the current plan says otherwise. The plan is shared by the whole process: a constructor
 * sets it, the calls count it down, and the destructor clears it. The layer itself stays
 * registered afterwards and then just passes calls on.
 */
#include "tests/support/Device/FailingDisk.h"

#include <sqlite3.h>

#include <csignal>
#include <new>

namespace Testing {
namespace {

struct Plan {
    bool isActive = false;
    bool isReadOnly = false;
    FailingDisk::Call failing = FailingDisk::Call::Write;
    // The matching calls that may still succeed. It drops below zero at the first one that fails.
    int callsLeft = 0;
    FailingDisk::Disaster disaster = FailingDisk::Disaster::DiskFull;
};

Plan plan;

/// A file of this disk, followed in memory by the file of the system's own disk that it passes everything on to.
struct File {
    // Must come first, because SQLite's pointer to the base is cast to the whole File and back.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* System() {
    // Looked up by name, since this layer becomes the default itself, and asking for the default
    // could then return it and make calls go round in circles.
    static sqlite3_vfs* const system = sqlite3_vfs_find("unix");
    return system;
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

/// Tells whether this call is one of those that fail, and lets the disaster happen.
bool Strikes(FailingDisk::Call call) {
    // The order of the tests matters: only a call of the planned kind, under an active plan,
    // reaches the countdown. With two good calls the count goes 1, 0, -1, so the third call fails
    // and so does each one after it.
    if (!plan.isActive || plan.failing != call || --plan.callsLeft >= 0)
        return false;
    // This signal cannot be caught, so the process ends without destructors or flushing, as in a
    // sudden death.
    if (plan.disaster == FailingDisk::Disaster::Kill)
        std::raise(SIGKILL);
    return true;
}

int Failure(int brokenResult) {
    // A full disk reports the same result for writes and syncs, while a broken one reports the
    // result of the call that failed.
    return plan.disaster == FailingDisk::Disaster::DiskFull ? SQLITE_FULL : brokenResult;
}

int Close(sqlite3_file* file) {
    const int result = Real(file)->pMethods->xClose(Real(file));
    file->pMethods = nullptr;
    return result;
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), bytes, count, offset);
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    if (Strikes(FailingDisk::Call::Write))
        return Failure(SQLITE_IOERR_WRITE);
    return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    if (Strikes(FailingDisk::Call::Sync))
        return Failure(SQLITE_IOERR_FSYNC);
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// The first version has no shared memory, which the rollback journal of the store does without.
const sqlite3_io_methods Methods{
    1,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    if (plan.isActive && plan.isReadOnly) {
        // Journals and other side files are refused altogether. Only the main database may open,
        // with its flags for writing and creating swapped for the read-only one.
        if ((flags & SQLITE_OPEN_MAIN_DB) == 0)
            return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    auto* own = reinterpret_cast<File*>(file);
    // The real file lives directly behind this one. SQLite allocates the room for both, since the
    // registered file size is the sum of the two.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    const int result = System()->xOpen(System(), name, own->real, flags, openedFlags);
    // SQLite closes a file only if it has methods, so a failed open must leave null here.
    file->pMethods = result == SQLITE_OK ? &Methods : nullptr;
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncsFolder) {
    return plan.isActive && plan.isReadOnly ? SQLITE_IOERR_DELETE : System()->xDelete(System(), name, syncsFolder);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return System()->xAccess(System(), name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* path) {
    return System()->xFullPathname(System(), name, size, path);
}

int Randomness(sqlite3_vfs*, int size, char* bytes) {
    return System()->xRandomness(System(), size, bytes);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return System()->xSleep(System(), microseconds);
}

int CurrentTime(sqlite3_vfs*, double* time) {
    return System()->xCurrentTime(System(), time);
}

int LastError(sqlite3_vfs*, int size, char* text) {
    return System()->xGetLastError(System(), size, text);
}

/// Becomes the default disk once, and passes everything on while no test has a plan.
void Install() {
    // Static because SQLite keeps the pointer after registration, so the structure has to outlive
    // every test.
    static sqlite3_vfs disk{
        1,
        static_cast<int>(sizeof(File)) + System()->szOsFile,
        System()->mxPathname,
        nullptr,
        "failing",
        nullptr,
        &Open,
        &Delete,
        &Access,
        &FullPathname,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        &Randomness,
        &Sleep,
        &CurrentTime,
        &LastError,
    };
    static const int registered = sqlite3_vfs_register(&disk, 1);
    static_cast<void>(registered);
}

} // namespace

FailingDisk::FailingDisk(Call failing, int goodCalls, Disaster disaster) {
    Install();
    // Replaces the plan as a whole, so a second disk made while the first lives would take over
    // its count.
    plan = {.isActive = true, .failing = failing, .callsLeft = goodCalls, .disaster = disaster};
}

FailingDisk::FailingDisk(ReadOnly) {
    Install();
    plan = {.isActive = true, .isReadOnly = true, .callsLeft = 1};
}

FailingDisk::~FailingDisk() {
    plan = {};
}

bool FailingDisk::HasFailed() const {
    return plan.callsLeft < 0;
}

} // namespace Testing

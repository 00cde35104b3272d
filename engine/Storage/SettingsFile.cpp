#include "engine/Storage/SettingsFile.h"

#include "engine/Base/Log.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

namespace Engine::SettingsFile {
namespace {

/// How long to wait for another running copy of the game to finish its save.
constexpr int BusyMilliseconds = 1000;

class Database {
public:
    Database(const std::filesystem::path& file, int flags) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        handle.reset(opened);
        Check(status);
        sqlite3_busy_timeout(opened, BusyMilliseconds);
    }

    sqlite3* Handle() const { return handle.get(); }
    void Run(const char* sql) const { Check(sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr)); }

    int Check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
            return status;
        // Our statements are fixed, so one that does not fit the file is the file's fault as well.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR)
            throw DamagedFileError(sqlite3_errmsg(Handle()));
        throw Error(sqlite3_errmsg(Handle()));
    }

private:
    /// Closing rolls back a transaction that is still open.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

class Statement {
public:
    Statement(const Database& database, const char* sql) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        database.Check(sqlite3_prepare_v2(database.Handle(), sql, -1, &prepared, nullptr));
        handle.reset(prepared);
    }

    bool NextRow() { return database.Check(sqlite3_step(handle.get())) == SQLITE_ROW; }

    void Run(const auto&... parameters) {
        int index = 0;
        (database.Check(Bind(++index, parameters)), ...);
        NextRow();
        sqlite3_reset(handle.get());
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(handle.get(), column)) : "";
    }

    /// Nothing for a value that is of none of our kinds.
    std::optional<StoredValue> Value(int column) const {
        switch (sqlite3_column_type(handle.get(), column)) {
        case SQLITE_TEXT: return Text(column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle.get(), column));
        case SQLITE_INTEGER:
            if (const auto number = sqlite3_column_int64(handle.get(), column); std::in_range<int>(number))
                return static_cast<int>(number);
            [[fallthrough]];
        default: return std::nullopt;
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(handle.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle.get(), index, value); }

    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text(handle.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    const Database& database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle{nullptr, sqlite3_finalize};
};

void CheckIntegrity(const Database& database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok")
        throw DamagedFileError(check.Text(0));
}

/// A first save that was cut short leaves a file without any table.
bool IsBlank(const Database& database) {
    return !Statement(database, "SELECT 1 FROM sqlite_schema").NextRow();
}

void ReadRows(const Database& database, StoredValues& values) {
    for (Statement rows(database, "SELECT key, value FROM settings"); rows.NextRow();) {
        if (auto value = rows.Value(1))
            values.emplace(rows.Text(0), *std::move(value));
        else
            Log::Warning("[Settings]: the value of \"{}\" is of no known kind and is passed over.", rows.Text(0));
    }
}

void WriteRows(const Database& database, const StoredChanges& changes) {
    Statement put(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    Statement remove(database, "DELETE FROM settings WHERE key = ?");
    for (const auto& [key, value] : changes.entries) {
        if (value)
            std::visit([&](const auto& content) { put.Run(key, content); }, *value);
        else
            remove.Run(key);
    }
}

} // namespace

StoredValues Read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        return {};
    // Opened for writing where that is allowed, so that a save which was cut short is rolled back.
    const Database database(file, SQLITE_OPEN_READWRITE);
    CheckIntegrity(database);
    StoredValues values;
    if (!IsBlank(database))
        ReadRows(database, values);
    return values;
}

StoredValues Salvage(const std::filesystem::path& file) {
    StoredValues values;
    try {
        const Database database(file, SQLITE_OPEN_READONLY);
        // This makes SQLite read on in a file that is shorter than its header says.
        database.Run("PRAGMA writable_schema = ON");
        ReadRows(database, values);
    } catch (const Error&) {
        // The rows before the damage are all there is.
    }
    return values;
}

void Write(const std::filesystem::path& file, const StoredChanges& changes) {
    std::filesystem::create_directories(file.parent_path());
    const Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // EXTRA is FULL with a sync of the folder, without which a power cut could still undo the commit.
    database.Run("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
    database.Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    if (changes.deletesAllFirst)
        database.Run("DELETE FROM settings");
    WriteRows(database, changes);
    database.Run("COMMIT");
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    for (int number = 1; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, aside);
    return aside;
}

} // namespace Engine::SettingsFile

#pragma once

#include "engine/Storage/SettingsFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Numbers and texts by key, held in memory and written to `settings.db` on `Save`.
///
/// Trouble with the disk is logged and never raised: play goes on, and the file keeps its last good state. A damaged
/// file is set aside, and what can still be read of it starts the new one.
class KeyValueStore {
public:
    /// The store in the device's data folder, read on first use. It also saves itself when the application pauses,
    /// loses the focus or quits.
    static KeyValueStore& Current();

    /// Reads the store in that folder. With an empty path it lives in memory alone.
    explicit KeyValueStore(const std::filesystem::path& folder);

    /// These give the default when the key is absent or holds a value of another kind.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the pending changes, all or none, and waits for the disk. Those that fail stay pending.
    ///
    /// Only what has changed is written, so a second running copy loses nothing but the keys that both have set.
    void Save();

private:
    template <class T>
    const T* Find(std::string_view key) const;

    void Set(std::string_view key, StoredValue value);
    void Load();
    void WritePending();
    void ReplaceDamagedFile(const DamagedFileError& damage);

    std::filesystem::path file;
    StoredValues values;
    StoredChanges pending;
};

} // namespace Engine

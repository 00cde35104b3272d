/*
 * Answers reads from memory and records every change a second time as pending, so that a save
 * writes only what is new. A damaged file, whether it is met on loading or on saving, is renamed
 * and replaced from the values in memory. Errors from the disk end in the log: after a failed load
 * the store goes on without a file, and after a failed save the changes wait for the next one.
 */
#include "engine/Storage/KeyValueStore.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Device/Application.h"
#include "engine/Device/Device.h"

namespace Engine {
namespace {

// The handlers capture this object, so it must stay in place for as long as the signals can fire.
struct DeviceStore {
    DeviceStore() {
        const Application& application = Application::Current();
        application.pauseChanged.Subscribe([this](bool) { store.Save(); }).Forget();
        application.focusChanged.Subscribe([this](bool) { store.Save(); }).Forget();
        application.quitting.Subscribe([this] { store.Save(); }).Forget();
    }

    KeyValueStore store{Device::Current().dataFolder};
};

} // namespace

KeyValueStore& KeyValueStore::Current() {
    return ProcessWide<DeviceStore>().store;
}

KeyValueStore::KeyValueStore(const std::filesystem::path& folder) {
    if (folder.empty())
        return;
    file = folder / "settings.db";
    try {
        Load();
    } catch (const std::exception& error) {
        // Saving would lay a beginner's progress over whatever the file holds.
        Log::Error("[Settings]: {} cannot be used, so this run saves nothing: {}", file.string(), error.what());
        // Without a path, each later save returns at once, while reading and setting go on in
        // memory.
        file.clear();
    }
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    // The type must match exactly, with no conversion: a value set as an int is not found as a
    // float.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    // Setting the value a key already has leaves nothing to save. A new key must go on, since it
    // is in memory by now but not yet pending.
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    pending.entries[entry->first] = std::move(value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const std::string name(key);
    values.erase(name);
    // An empty value stands for a deletion. It is recorded even when the key is not held here,
    // because another running copy may have written it to the file.
    pending.entries[name] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
    values.clear();
    // Earlier changes are dropped, since the table is emptied before any entry is written. Values
    // set after this join the same save.
    pending = {.deletesAllFirst = true};
}

void KeyValueStore::Save() {
    if (file.empty() || pending.IsEmpty())
        return;
    try {
        WritePending();
        pending = {};
    } catch (const std::exception& error) {
        Log::Error("[Settings]: {} could not be saved: {}", file.string(), error.what());
    }
}

void KeyValueStore::Load() {
    try {
        values = SettingsFile::Read(file);
    } catch (const DamagedFileError& damage) {
        // The order matters: the rows are read before the file is renamed, and they must be in
        // memory before the replacement makes them pending.
        values = SettingsFile::Salvage(file);
        ReplaceDamagedFile(damage);
        Save();
    }
}

void KeyValueStore::WritePending() {
    try {
        SettingsFile::Write(file, pending);
    } catch (const DamagedFileError& damage) {
        ReplaceDamagedFile(damage);
        // The rename has freed the path, so this starts a new file. A second failure is passed on
        // to the caller.
        SettingsFile::Write(file, pending);
    }
}

void KeyValueStore::ReplaceDamagedFile(const DamagedFileError& damage) {
    const std::filesystem::path aside = SettingsFile::SetAside(file);
    Log::Error("[Settings]: the file is damaged ({}). It is now {}, and a new one starts with {} values.",
               damage.what(), aside.string(), values.size());
    // The new file starts empty, so it needs every value and not just the latest changes. Those
    // are already among the values, and deleted keys are simply absent.
    pending = {.entries = {values.begin(), values.end()}};
}

} // namespace Engine

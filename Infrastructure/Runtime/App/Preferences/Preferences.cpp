/*
 * Passes each settings call straight to the engine's current key-value store, so an instance holds
 * no values of its own. The two accessors share one plain instance, which the encrypted one wraps,
 * and both therefore end up in the same store.
 */
#include "Infrastructure/Runtime/App/Preferences/Preferences.h"

#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"
#include "engine/Storage/KeyValueStore.h"

namespace Ondrel::Player {

using Engine::KeyValueStore;

IPreferences& Preferences::Default() {
    // Built on the first call and kept until the program exits, so the returned reference may be
    // held.
    static Preferences defaultInstance;
    return defaultInstance;
}

IPreferences& Preferences::Encrypted() {
    // `Default()` runs first, so the plain instance is complete before the decorator refers to it,
    // and is destroyed after it.
    static EncryptedPreferencesDecorator encryptedInsance(Default());
    return encryptedInsance;
}

void Preferences::Clear() {
    KeyValueStore::Current().DeleteAll();
}

void Preferences::Remove(std::string_view key) {
    KeyValueStore::Current().DeleteKey(key);
}

bool Preferences::ContainsKey(std::string_view key) const {
    return KeyValueStore::Current().HasKey(key);
}

void Preferences::Save() {
    KeyValueStore::Current().Save();
}

int Preferences::Get(std::string_view key, int defaultValue) const {
    return KeyValueStore::Current().GetInt(key, defaultValue);
}

float Preferences::Get(std::string_view key, float defaultValue) const {
    return KeyValueStore::Current().GetFloat(key, defaultValue);
}

std::string Preferences::Get(std::string_view key, const std::string& defaultValue) const {
    return KeyValueStore::Current().GetString(key, defaultValue);
}

void Preferences::Set(std::string_view key, int value) {
    KeyValueStore::Current().SetInt(key, value);
}

void Preferences::Set(std::string_view key, float value) {
    KeyValueStore::Current().SetFloat(key, value);
}

void Preferences::Set(std::string_view key, const std::string& value) {
    KeyValueStore::Current().SetString(key, value);
}

} // namespace Ondrel::Player

/*
 * Keeps strings in the wrapped settings with both key and value encrypted, and decrypts them on
 * the way out.
 */
#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"

#include "Infrastructure/Runtime/App/Preferences/SettingsCipher.h"

namespace Ondrel::Player {

std::string EncryptedPreferencesDecorator::EncryptKey(std::string_view key) {
    return std::string(KEY_PREFIX) + SettingsCipher::EncryptText(key);
}

std::string EncryptedPreferencesDecorator::Get(std::string_view key, const std::string& defaultValue) const {
    // The result is decrypted either way, so the default must go in encrypted. Passing it as a
    // provider skips that work when the key exists.
    const auto encryptedDefault = [&] { return SettingsCipher::EncryptText(defaultValue); };
    return SettingsCipher::DecryptText(preferences.Get(EncryptKey(key), encryptedDefault));
}

void EncryptedPreferencesDecorator::Set(std::string_view key, const std::string& value) {
    preferences.Set(EncryptKey(key), SettingsCipher::EncryptText(value));
}

} // namespace Ondrel::Player

#pragma once

#include "Infrastructure/Runtime/App/Preferences/IPreferences.h"

namespace Ondrel::Player {

/// Keeps every value as an encrypted text under an encrypted key, in settings that must outlive it.
///
/// Its values carry no type digit, so they are not interchangeable with those of `StoredSettingsUtility`.
class EncryptedPreferencesDecorator : public IPreferences {
public:
    static constexpr std::string_view KEY_PREFIX = "ENC-";

    /// The digit in front of a value that `StoredSettingsUtility` has encrypted.
    enum class ValuePrefix { Float, Int, String };

    explicit EncryptedPreferencesDecorator(IPreferences& preferences) : preferences(preferences) {}

    static std::string EncryptKey(std::string_view key);

    using IPreferences::Get;
    using IPreferences::Set;

    /// Empties the wrapped settings, plain entries included.
    void Clear() override { preferences.Clear(); }
    void Remove(std::string_view key) override { preferences.Remove(EncryptKey(key)); }
    bool ContainsKey(std::string_view key) const override { return preferences.ContainsKey(EncryptKey(key)); }
    void Save() override { preferences.Save(); }

    int Get(std::string_view key, int defaultValue) const override { return Get<int>(key, defaultValue); }
    float Get(std::string_view key, float defaultValue) const override { return Get<float>(key, defaultValue); }
    std::string Get(std::string_view key, const std::string& defaultValue) const override;
    void Set(std::string_view key, int value) override { Set<int>(key, value); }
    void Set(std::string_view key, float value) override { Set<float>(key, value); }
    void Set(std::string_view key, const std::string& value) override;

private:
    IPreferences& preferences;
};

} // namespace Ondrel::Player

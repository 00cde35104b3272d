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

    int Get(std::string_view key, int defaultValue) const override { return AsInt(Get(key, AsString(defaultValue))); }
    float Get(std::string_view key, float defaultValue) const override {
        return AsFloat(Get(key, AsString(defaultValue)));
    }
    std::string Get(std::string_view key, const std::string& defaultValue) const override;
    void Set(std::string_view key, int value) override { Set(key, AsString(value)); }
    void Set(std::string_view key, float value) override { Set(key, AsString(value)); }
    void Set(std::string_view key, const std::string& value) override;

private:
    /// What is encrypted is the text that plain settings would store.
    static std::string AsString(const Storable auto& value) { return TextForm::Of(value); }
    static int AsInt(std::string_view text) { return TextForm::Parse<int>(text); }
    static float AsFloat(std::string_view text) { return TextForm::Parse<float>(text); }
    static std::int64_t AsLong(std::string_view text) { return TextForm::Parse<std::int64_t>(text); }
    static double AsDouble(std::string_view text) { return TextForm::Parse<double>(text); }
    static KindedDateTime AsDateTime(std::string_view text) { return TextForm::Parse<KindedDateTime>(text); }

    IPreferences& preferences;
};

} // namespace Ondrel::Player

/*
 * Declares the settings that write directly to the engine's store, and the accessors through which
 * the shared plain and encrypted instances are reached as the interface.
 */
#pragma once

#include "Infrastructure/Runtime/App/Preferences/IPreferences.h"

namespace Ondrel::Player {

/// Settings in the engine's store, under their plain keys.
class Preferences : public IPreferences {
public:
    static IPreferences& Default();

    /// `Default`, with keys and values encrypted.
    static IPreferences& Encrypted();

    using IPreferences::Get;
    using IPreferences::Set;

    void Clear() override;
    void Remove(std::string_view key) override;
    bool ContainsKey(std::string_view key) const override;
    void Save() override;

    // Declaring these overloads hides the inherited ones; the using-declarations above bring back
    // the templates for other types and for default providers.
    int Get(std::string_view key, int defaultValue) const override;
    float Get(std::string_view key, float defaultValue) const override;
    std::string Get(std::string_view key, const std::string& defaultValue) const override;
    void Set(std::string_view key, int value) override;
    void Set(std::string_view key, float value) override;
    void Set(std::string_view key, const std::string& value) override;
};

} // namespace Ondrel::Player

#pragma once

#include "engine/Device/SystemLanguage.h"
#include "engine/Localization/Culture.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A code such as "ru" or "en-GB".
struct LocaleIdentifier {
    std::string code;

    static LocaleIdentifier Of(SystemLanguage language) { return {std::string(CodeOf(language))}; }

    auto operator<=>(const LocaleIdentifier&) const = default;
};

/// A language that the game has texts for.
struct Locale {
    LocaleIdentifier identifier;

    const std::string& Code() const { return identifier.code; }
    Engine::Culture Culture() const { return Engine::Culture(Code()); }

    /// Such as "German (de)".
    std::string ToString() const;

    auto operator<=>(const Locale&) const = default;
};

/// The locales to choose from.
struct LocalesProvider {
    std::vector<Locale> locales;

    /// The one with this code, in whatever case it is written.
    std::optional<Locale> GetLocale(const LocaleIdentifier& identifier) const;

    /// The one nearest to the device's language and region: "en-AU" if there is one, or else "en".
    std::optional<Locale> DeviceLocale() const;
};

} // namespace Engine

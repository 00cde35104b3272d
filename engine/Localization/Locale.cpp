/*
 * Finds a locale by its code among those on offer, and picks one to suit the device.
 */
#include "engine/Localization/Locale.h"

#include "engine/Base/Strings.h"
#include "engine/Device/Device.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

std::string Locale::ToString() const {
    return fmt::format("{} ({})", Culture().EnglishName(), Code());
}

std::optional<Locale> LocalesProvider::GetLocale(const LocaleIdentifier& identifier) const {
    for (const Locale& locale : locales)
        if (Strings::EqualsIgnoringCase(locale.Code(), identifier.code))
            return locale;
    return std::nullopt;
}

std::optional<Locale> LocalesProvider::DeviceLocale() const {
    const Device& device = Device::Current();
    // The full tag is tried first, so that "de-CH" wins over "de". The device's language alone is
    // tried only when no entry has that tag.
    const auto regional = GetLocale({device.languageTag});
    return regional ? regional : GetLocale(LocaleIdentifier::Of(device.Language()));
}

} // namespace Engine

#include "engine/Localization/Locale.h"

#include "engine/Device/Device.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Engine {

std::string Locale::ToString() const {
    return fmt::format("{} ({})", Culture().EnglishName(), Code());
}

std::optional<Locale> LocalesProvider::GetLocale(const LocaleIdentifier& identifier) const {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const Locale& locale : locales)
        if (std::ranges::equal(locale.Code(), identifier.code, {}, lower, lower))
            return locale;
    return std::nullopt;
}

std::optional<Locale> LocalesProvider::DeviceLocale() const {
    const Device& device = Device::Current();
    const auto regional = GetLocale({device.languageTag});
    return regional ? regional : GetLocale(LocaleIdentifier::Of(device.Language()));
}

} // namespace Engine

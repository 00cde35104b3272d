/*
 * Turns a key and its arguments into text in the selected locale, and supplies a listener anew
 * when the locale changes.
 */
#include "engine/Localization/LocalizedString.h"

#include "engine/Base/Log.h"
#include "engine/Localization/Localization.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Engine {

std::string LocalizedString::Text() const {
    if (key.empty())
        return {};
    const std::string& pattern = Localization::Current().GetString(key);
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const std::string& argument : arguments)
        values.push_back(argument);
    // A translation that asks for "{1}" when there is one argument shows its raw pattern and is
    // logged, rather than throwing into the caller.
    try {
        return fmt::vformat(pattern, values);
    } catch (const fmt::format_error& error) {
        Log::Error("[Localization]: the placeholders of \"{}\" do not fit: {}", key, error.what());
        return pattern;
    }
}

Subscription LocalizedString::Subscribe(std::function<void(const std::string&)> onText) const {
    onText(Text());
    // The callback holds a copy of this object, which may itself be gone by the time the locale
    // changes.
    return Localization::Current().SelectedLocaleChanged().Subscribe(
        [text = *this, onText = std::move(onText)](const Locale&) { onText(text.Text()); });
}

} // namespace Engine

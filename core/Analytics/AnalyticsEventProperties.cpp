/*
 * Collects the properties of one event as texts: the typed setters convert their value and pass it
 * on to the text setter, which alone writes to the map. The constructor puts a fresh GUID in
 * first, so a bag made from a map has one too, unless the map brings its own "CustomEventId".
 */
#include "core/Analytics/AnalyticsEventProperties.h"

#include "core/System/Extensions/DateTimeExtensions.h"
#include "engine/Base/Guid.h"
#include "engine/Base/Log.h"

namespace Ondrel::Core::Analytics {

AnalyticsEventProperties::AnalyticsEventProperties() : properties{{"CustomEventId", Guid::New().ToString()}} {}

AnalyticsEventProperties AnalyticsEventProperties::CreateFrom(const TextMap& properties) {
    AnalyticsEventProperties bag;
    for (const auto& [name, value] : properties)
        bag.Set(name, value);
    return bag;
}

AnalyticsEventProperties& AnalyticsEventProperties::Set(std::string propertyName, std::string value) {
    properties.Set(std::move(propertyName), std::move(value));
    return *this;
}

AnalyticsEventProperties& AnalyticsEventProperties::Set(std::string propertyName, DateTime value) {
    return Set(std::move(propertyName), DateTimeExtensions::ToISOString(value));
}

AnalyticsEventProperties& AnalyticsEventProperties::AddFromDictionary(const TextMap& additional) {
    for (const auto& [name, value] : additional) {
        // The check has to come before Set, after which the name would be found every time.
        if (properties.Contains(name))
            Log::Error("You are trying to an additional property with a key that is already a part of the dictionary.");
        Set(name, value);
    }
    return *this;
}

} // namespace Ondrel::Core::Analytics

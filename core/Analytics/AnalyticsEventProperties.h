#pragma once

#include "core/Prelude.h"
#include "engine/Base/Clock.h"
#include "engine/Base/InvariantText.h"
#include "engine/Base/TextMap.h"

#include <string>

namespace Ondrel::Core::Analytics {

/// The properties of one event, as texts in the order in which they were first set.
class AnalyticsEventProperties {
public:
    /// Starts with "CustomEventId", a new GUID.
    AnalyticsEventProperties();

    static AnalyticsEventProperties CreateFrom(const TextMap& properties);

    AnalyticsEventProperties& Set(std::string propertyName, std::string value);
    AnalyticsEventProperties& Set(std::string propertyName, DateTime value);

    /// A flag, a number or a member of an enumeration.
    template <class T>
        requires requires(T value) { InvariantText(value); }
    AnalyticsEventProperties& Set(std::string propertyName, T value) {
        return Set(std::move(propertyName), InvariantText(value));
    }

    /// A name that is there already is logged as an error, and gets the new value.
    AnalyticsEventProperties& AddFromDictionary(const TextMap& additional);

    const TextMap& ToDictionary() const { return properties; }

private:
    TextMap properties;
};

} // namespace Ondrel::Core::Analytics

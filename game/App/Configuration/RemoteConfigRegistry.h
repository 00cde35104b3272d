#pragma once

#include "core/Prelude.h"
#include "engine/Base/TextMap.h"
#include "engine/Hosted/RuntimeConfig.h"

#include <concepts>
#include <vector>

namespace Ondrel::App::Configuration {

class IRemoteConfigProperty {
public:
    virtual ~IRemoteConfigProperty() = default;

    virtual const std::string& ConfigKeyName() const = 0;

    /// Reads the value again and, if it has changed, adds it to `changes`.
    virtual void RealodValueFormConfig(TextMap& changes) = 0;

    /// The key and the current value.
    virtual std::string ToString() const = 0;
};

/// Every remote setting that exists, in the order in which they were made.
class RemoteConfigRegistry {
public:
    static RemoteConfigRegistry& Instance();

    const std::vector<IRemoteConfigProperty*>& Properties() const { return properties; }

    template <std::derived_from<IRemoteConfigProperty> T>
    T& Add(T& property) {
        properties.push_back(&property);
        return property;
    }

    /// Only for a property's destructor.
    void Remove(IRemoteConfigProperty& property) { std::erase(properties, &property); }

    void ReloadValuesForAllSettingsFromConfig(TextMap& changes) const;

private:
    std::vector<IRemoteConfigProperty*> properties;
};

namespace RuntimeConfigExtensions {

/// The environment's identifier, and then a line for each setting with its value as JSON.
std::string DumpAllSettings(const RuntimeConfig& configuration);

} // namespace RuntimeConfigExtensions
} // namespace Ondrel::App::Configuration

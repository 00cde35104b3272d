/*
 * Holds the single registry's access point, the reload that passes one change map through all
 * properties, and the text listing of a configuration.
 */
#include "game/App/Configuration/RemoteConfigRegistry.h"

#include "engine/Base/ProcessWide.h"

#include <fmt/format.h>

namespace Ondrel::App::Configuration {

RemoteConfigRegistry& RemoteConfigRegistry::Instance() {
    return ProcessWide<RemoteConfigRegistry>();
}

// No property may be made or destroyed while this loop runs, since that would alter the vector
// being walked.
void RemoteConfigRegistry::ReloadValuesForAllSettingsFromConfig(TextMap& changes) const {
    for (IRemoteConfigProperty* property : properties)
        property->RealodValueFormConfig(changes);
}

std::string RuntimeConfigExtensions::DumpAllSettings(const RuntimeConfig& configuration) {
    std::string text = fmt::format("EnvironmentId: {}\n", configuration.EnvironmentId());
    for (const std::string& key : configuration.Keys())
        text += fmt::format("{}: {}\n", key, configuration.GetJson(key));
    return text;
}

} // namespace Ondrel::App::Configuration

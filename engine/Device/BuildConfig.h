#pragma once

#include "engine/Base/JsonNode.h"
#include "engine/Base/Subscription.h"

#include <string>
#include <string_view>

/// The settings of the build, from a flavour's file in `config/`. A setting that is missing or malformed raises an
/// `AssetError` that names it.
namespace Engine::BuildConfig {

/// Reads `config/<flavour>.json`, over the flavour that its "basedOn" names. Until then the flavour is "production".
void Select(std::string_view flavour);

/// Lays a JSON object over the settings until the subscription ends. Objects are merged, and a null removes a setting.
Subscription Override(std::string_view json);

/// The setting with a dotted name such as "endpoints.betaClub".
JsonNode Get(std::string_view name);

std::string Text(std::string_view name);

} // namespace Engine::BuildConfig

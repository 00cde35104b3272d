/*
 * Writes analytics events as JSON lines through `DataFiles`. The settings live in one process-wide
 * object, and `LogEvent` stamps each line with the project and user ids of that moment, so set
 * them and switch collection on before the first event that needs them.
 */
#include "engine/Hosted/CloudAnalytics.h"

#include "engine/Base/JsonNode.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Hosted/DataFiles.h"

#include <nlohmann/json.hpp>

namespace Engine {

CloudAnalyticsOptions CloudAnalyticsOptions::FromJson(std::string_view json, std::string assetName) {
    return {JsonNode::Parse(json, std::move(assetName))["projectId"].Text()};
}

CloudAnalytics& CloudAnalytics::Current() {
    return ProcessWide<CloudAnalytics>();
}

void CloudAnalytics::LogEvent(const std::string& name, const TextMap& parameters) const {
    if (!isCollecting)
        return;
    DataFiles::Append("analytics.jsonl", {{"projectId", options.projectId},
                                          {"userId", userId},
                                          {"name", name},
                                          {"parameters", DataFiles::ToJson(parameters)}});
}

UsageStatistics& UsageStatistics::Current() {
    return ProcessWide<UsageStatistics>();
}

} // namespace Engine

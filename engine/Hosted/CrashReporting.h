#pragma once

#include "engine/Async/Task.h"
#include "engine/Base/Guid.h"
#include "engine/Base/TextMap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Keeps errors in `errors.jsonl`, and the events that led up to them in `events.jsonl`. Nothing leaves the device.
namespace Engine::CrashReporting {

struct Attachment {
    std::string text;
    std::string fileName;
};

using Attachments = std::vector<Attachment>;

/// Made on the first run and kept in the data folder. There is none where it cannot be kept.
Task<std::optional<Guid>> GetInstallId();

void TrackEvent(const std::string& name, const TextMap& properties);
void TrackError(const std::exception& error, const TextMap& properties = {}, const Attachments& attachments = {});

/// Until the subscription ends, also reports the exceptions that reach the log and the one that ends the process.
Subscription ReportUnhandledExceptions(std::function<Attachments()> getAttachments);

} // namespace Engine::CrashReporting

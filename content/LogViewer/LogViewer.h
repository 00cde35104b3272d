#pragma once

#include <string>

namespace Content {

inline constexpr const char* LogViewerKey = "Reporter";

/// Enters the template of the log viewer, a `Reporter`, in the catalogue under `LogViewerKey`.
void AddLogViewer(const std::string& homeSceneName);

} // namespace Content

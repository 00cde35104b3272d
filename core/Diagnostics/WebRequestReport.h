#pragma once

#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Base/Names.h"
#include "engine/Network/WebRequest.h"

namespace Ondrel::Core::Diagnostics {

/// Reports a failed transfer: first what the caller says of the request, then how it ended.
inline void ReportFailedRequest(IDiagnosticsService& diagnostics, const WebRequestError& failure, TextMap properties) {
    const WebResponse& response = failure.Response();
    properties.Add("response.result", EnumName(response.result));
    properties.Add("response.responseCode", std::to_string(response.code));
    properties.Add("response.error", response.error);
    diagnostics.Report(failure, properties);
}

} // namespace Ondrel::Core::Diagnostics

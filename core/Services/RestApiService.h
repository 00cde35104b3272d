#pragma once

#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Network/WebRequest.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <variant>

namespace Ondrel::Core::Services {

class IRestApiServiceUrlProvider {
public:
    virtual ~IRestApiServiceUrlProvider() = default;

    /// The base address of a web service.
    virtual std::string GetApiEndpointUrl() const = 0;
};

struct NoInternetConnection {
    bool operator==(const NoInternetConnection&) const = default;
};

/// No network; or the status code of an error, 0 when no response arrived; or the body of a success.
struct RestApiServiceResult : std::variant<NoInternetConnection, std::int64_t, std::string> {
    using variant::variant;

    bool IsSuccess() const { return std::holds_alternative<std::string>(*this); }
};

/// Posts JSON to the maker's web services, with headers that identify the build and the installation.
class RestApiService : public std::enable_shared_from_this<RestApiService> {
public:
    RestApiService(Diagnostics::IDiagnosticsService& diagnostics, ApplicationInfo appInfo, BuildInfo buildInfo)
        : diagnostics(diagnostics), appInfo(appInfo), buildInfo(std::move(buildInfo)) {}

    /// Only status 200 is a success. A transfer that fails is also reported to diagnostics.
    Task<RestApiServiceResult> Post(std::string url, const nlohmann::json& data);

    void SetDefaultRequestHeader(WebRequest& request) const;

private:
    Task<RestApiServiceResult> PostText(std::string url, std::string json);

    Diagnostics::IDiagnosticsService& diagnostics;
    ApplicationInfo appInfo;
    BuildInfo buildInfo;
};

} // namespace Ondrel::Core::Services

#pragma once

#include "core/Services/RestApiService.h"

namespace Vastrum::App {

using Ondrel::Core::Services::RestApiServiceResult;

/// Sends requests to join the beta-testers club. Both collaborators must outlive it.
class BetaTestersClubService {
public:
    BetaTestersClubService(Ondrel::Core::Services::RestApiService& restApi,
                           const Ondrel::Core::Services::IRestApiServiceUrlProvider& apiEndpointUrl)
        : restApi(restApi), apiEndpointUrl(apiEndpointUrl) {}

    /// The address goes out exactly as it is given.
    Task<RestApiServiceResult> CreateRequestToJoin(std::string email) const;

private:
    struct JoinRequestDto {
        std::string Email;
    };

    Ondrel::Core::Services::RestApiService& restApi;
    const Ondrel::Core::Services::IRestApiServiceUrlProvider& apiEndpointUrl;
};

} // namespace Vastrum::App

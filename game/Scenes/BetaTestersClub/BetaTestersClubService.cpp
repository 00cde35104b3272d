/*
 * Posts a player's email address to the join endpoint and hands the result back, leaving failures
 * for the caller to judge.
 */
#include "game/Scenes/BetaTestersClub/BetaTestersClubService.h"

#include "game/App/Analytics/GameAnalytics.h"

#include <nlohmann/json.hpp>

namespace Vastrum::App {

Task<RestApiServiceResult> BetaTestersClubService::CreateRequestToJoin(std::string email) const {
    // `email` is moved from here, so both the post and the analytics must read `request.Email`.
    const JoinRequestDto request{std::move(email)};
    const std::string address = apiEndpointUrl.GetApiEndpointUrl() + "/v2/joinrequests";
    const RestApiServiceResult result = co_await restApi.Post(address, {{"Email", request.Email}});
    if (result.IsSuccess())
        Zephrane::App::BetaTestersAnalytics::JoinRequestSubmitted(
            Ondrel::Core::Analytics::AnalyticsGameHostExtensions::Analytics(), request.Email);
    co_return result;
}

} // namespace Vastrum::App

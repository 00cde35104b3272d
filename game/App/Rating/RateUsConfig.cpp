/*
 * Holds the rating schedules and picks one by the build's store. All three share the same numbers
 * and waits and differ only in the dialog used for the first request and for those after it.
 */
#include "game/App/Rating/RateUsConfig.h"

#include "core/Hosting/GameHost.h"

namespace Ondrel::Areas::Rating {

namespace {

RateUsConfig Schedule(RateUsDialogType first, RateUsDialogType later) {
    using std::chrono::days;
    // Numbers must run from 1 without gaps or repeats, since the next request is found as the last
    // number plus one. With `GooglePlayDefault`, request 1 is native and may come at once, and
    // request 2 is custom and comes at least 20 minutes later.
    return {{
        {1, first, 0s},
        {2, later, 20min},
        {3, later, 2h},
        {4, later, days(1)},
        {5, later, days(5)},
        {6, later, days(7)},
    }};
}

} // namespace

const RateUsConfig RateUsConfig::AppleStoreDefault = Schedule(RateUsDialogType::Native, RateUsDialogType::Native);
const RateUsConfig RateUsConfig::GooglePlayDefault = Schedule(RateUsDialogType::Native, RateUsDialogType::Custom);
const RateUsConfig RateUsConfig::AndroidDefault = Schedule(RateUsDialogType::Custom, RateUsDialogType::Custom);

const RateUsConfig& RateUsConfig::Config() {
    const Core::Store store = Core::GameHost::Instance().GetBuildInfo().store;
    if (Core::StoreExtensions::IsAppstoreGroup(store))
        return AppleStoreDefault;
    return store == Core::Store::GooglePlay ? GooglePlayDefault : AndroidDefault;
}

} // namespace Ondrel::Areas::Rating

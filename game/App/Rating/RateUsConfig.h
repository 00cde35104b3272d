#pragma once

#include "core/Prelude.h"
#include "engine/Base/Clock.h"
#include "game/App/Rating/RateUsTypes.h"

#include <vector>

namespace Ondrel::Areas::Rating {

struct RateUsConfigItem {
    /// From 1.
    int requestNumber;
    RateUsDialogType dialogType;

    /// The least time that must have passed since the request before it.
    Ticks timeSinceLastRequest;
};

/// When, and in which form, the player is asked for a rating.
struct RateUsConfig {
    static const RateUsConfig AppleStoreDefault;
    static const RateUsConfig GooglePlayDefault;
    static const RateUsConfig AndroidDefault;

    /// The schedule of this build's store.
    static const RateUsConfig& Config();

    std::vector<RateUsConfigItem> configItems;
};

} // namespace Ondrel::Areas::Rating

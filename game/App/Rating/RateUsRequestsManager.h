#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Component.h"

namespace Ondrel::Areas::Rating {

/// Asks for a rating when the player is on a winning streak and the schedule has a request due.
class RateUsRequestsManager {
public:
    /// For every level that is played to its end. Only a loss ends the streak.
    void UpdateCompletedTasks(bool isCompletedSuccessfully);

    bool RateUsRequired() const { return numberOfSuccessfulTasksInARow >= RequiredNumberOfSuccessfulTasksInARow; }

    /// A request counts from the moment it is made, whatever comes of it.
    void RequestRateUs() const;

private:
    static constexpr int RequiredNumberOfSuccessfulTasksInARow = 3;

    int numberOfSuccessfulTasksInARow = 0;
};

/// Makes its scene one in which a rating may be asked for.
class RateUsCallOnStart final : public Component {
    void OnStart() override;
};

} // namespace Ondrel::Areas::Rating

/*
 * Connects development menu buttons to the rating code: one clears the stored rating state, the
 * others run a rating request and wait for it to end before listening again.
 */
#include "game/App/DevSettings/Menu/RatingButtons.h"

#include "game/App/Rating/RateUs.h"
#include "game/App/Rating/RateUsUserPreferences.h"

namespace Vastrum::DevMenu {

Task<> ResetRateUsSettingsDevMenuButton::OnActivate() {
    Subscriptions().Add(button->OnClick(Ondrel::Areas::Rating::RateUsUserPreferences::ResetState));
    return Task<>::Completed();
}

} // namespace Vastrum::DevMenu

namespace Vastrum::Zephrane::Scenes::Map::Components::DevelopmentMode {

Task<> ShowRateUsDialogButton::FollowClicks() {
    // Tested before each wait, so the loop ends once the reference no longer holds a button.
    while (button) {
        co_await button->NextClick();
        co_await Ondrel::Areas::Rating::RateUs::RequestReview(dialogType, "DevSettingsMenu");
    }
}

} // namespace Vastrum::Zephrane::Scenes::Map::Components::DevelopmentMode

#pragma once

#include "Infrastructure/Runtime/App/System/Singleton.h"
#include "game/App/Rating/RateUsTypes.h"
#include "game/App/UI/Dialogs/ModalDialog.h"

namespace Ondrel::Areas::Rating {

class IRateUsComponent {
public:
    virtual ~IRateUsComponent() = default;
    virtual Task<RateUsRequestResult> RequestReviewIfRequiredAsync() = 0;
};

/// The store's own review flow. The store decides whether the player sees anything.
class GooglePlayRateUsComponent final : public Vastrum::Infrastructure::Singleton<GooglePlayRateUsComponent>,
                                        public IRateUsComponent {
public:
    Task<RateUsRequestResult> RequestReviewIfRequiredAsync() override;
};

class UnsupportedStoreRateUsComponent final
    : public Vastrum::Infrastructure::Singleton<UnsupportedStoreRateUsComponent>,
      public IRateUsComponent {
public:
    Task<RateUsRequestResult> RequestReviewIfRequiredAsync() override;
};

/// The game's own dialog, which leads to the store's page. Whoever has gone there once is not asked again.
class CustomRateUsDialog final : public Component, public IRateUsComponent {
public:
    static constexpr const char* Key = "CustomRateUsDialog";

    Ref<Vastrum::App::UI::OkCancelModalDialog> dialog;

    Task<RateUsRequestResult> RequestReviewIfRequiredAsync() override;

private:
    Task<RateUsRequestResult> RequestReviewAsync();
};

namespace RateUs {

/// Asks now, whatever the schedule says, and reports the outcome to analytics under the context.
Task<> RequestReview(RateUsDialogType dialogType, std::string context);

IRateUsComponent& GetSystemRateUsComponent();

} // namespace RateUs
} // namespace Ondrel::Areas::Rating

namespace Vastrum::App::UI::AppRating {

/// Opens this game's page in the build's store, if that store has one for reviews.
void OpenAppReviewPageInStoreApp();

} // namespace Vastrum::App::UI::AppRating

/*
 * Carries out a rating request and reports how it ended. `RequestReview` sends custom requests to
 * a dialog loaded from the catalogue and native ones to the component for the build's store; both
 * give a `RateUsRequestResult`, which goes to analytics. The schedule is not consulted here, but
 * the custom dialog does check and set the stored mark of having rated.
 */
#include "game/App/Rating/RateUs.h"

#include "engine/Assets/Catalogue.h"
#include "engine/Base/Log.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"
#include "engine/Hosted/CrashReporting.h"
#include "engine/Hosted/StoreReview.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/Rating/RateUsUserPreferences.h"

namespace Ondrel::Areas::Rating {

using Core::Analytics::AnalyticsGameHostExtensions::Analytics;
namespace WorkflowAnalytics = Vastrum::Zephrane::App::WorkflowAnalytics;

namespace {

// Turns a failure into a result, so that a caller can report and return in one expression. The
// step, "request" or "launch", tells in the crash report which half of the flow failed.
RateUsRequestResult ReportReviewError(std::string_view step, ReviewErrorCode error) {
    CrashReporting::TrackError(
        Error(fmt::format("[RateUs]: Failed to {} review flow with: '{}'.", step, EnumName(error))));
    return RateUsRequestResult::NativeError;
}

Task<RateUsRequestResult> RunCustomDialog() {
    const Ref<SceneObject> object = co_await Catalogue::Instantiate(CustomRateUsDialog::Key);
    // The dialog object is created before the stored mark is checked, so a player who has already
    // rated costs a load but sees no question: the result is then `NotRequired`.
    const RateUsRequestResult result = co_await object->Get<CustomRateUsDialog>().RequestReviewIfRequiredAsync();
    Destroy(*object);
    co_return result;
}

} // namespace

Task<RateUsRequestResult> GooglePlayRateUsComponent::RequestReviewIfRequiredAsync() {
    const ReviewRequest request = co_await StoreReview::Current().RequestReviewFlow();
    if (request.error != ReviewErrorCode::NoError)
        co_return ReportReviewError("request", request.error);

    // The second step needs the `reviewInfo` that the first one returned, so it is reached only
    // when that had no error.
    const ReviewErrorCode error = co_await StoreReview::Current().LaunchReviewFlow(request.reviewInfo);
    // `NativeOk` means that the flow ended without an error, not that the player left a rating.
    co_return error == ReviewErrorCode::NoError ? RateUsRequestResult::NativeOk : ReportReviewError("launch", error);
}

Task<RateUsRequestResult> UnsupportedStoreRateUsComponent::RequestReviewIfRequiredAsync() {
    Log::Info("[RateUs]: ignore rate us request. Unsupported store.");
    co_return RateUsRequestResult::NativeError;
}

Task<RateUsRequestResult> CustomRateUsDialog::RequestReviewIfRequiredAsync() {
    if (RateUsUserPreferences::WasRated())
        co_return RateUsRequestResult::NotRequired;
    const RateUsRequestResult result = co_await RequestReviewAsync();
    // Only acceptance is stored. After `SelectedNotNow` the mark stays unset, and a later request
    // shows the dialog again.
    if (result == RateUsRequestResult::SelectedOk)
        RateUsUserPreferences::SetWasRated(true);
    co_return result;
}

Task<RateUsRequestResult> CustomRateUsDialog::RequestReviewAsync() {
    using namespace Vastrum::App::UI;
    // Any answer other than OK counts as not now, and neither the click is tracked nor the store
    // opened.
    if (!DialogResultExtensions::IsOk(co_await dialog->Run(true)))
        co_return RateUsRequestResult::SelectedNotNow;
    WorkflowAnalytics::RateUsLinkClicked(Analytics());
    AppRating::OpenAppReviewPageInStoreApp();
    co_return RateUsRequestResult::SelectedOk;
}

Task<> RateUs::RequestReview(RateUsDialogType dialogType, std::string context) {
    const RateUsRequestResult result =
        co_await (dialogType == RateUsDialogType::Custom ? RunCustomDialog()
                                                         : GetSystemRateUsComponent().RequestReviewIfRequiredAsync());
    // Reached once the request has ended, so analytics gets the outcome, `NotRequired` and
    // `NativeError` included.
    WorkflowAnalytics::RateUsRequested(Analytics(), dialogType, result, context);
}

IRateUsComponent& RateUs::GetSystemRateUsComponent() {
    // Google Play is the one store with a native flow here; every other build gets the component
    // that logs and returns `NativeError`.
    if (Core::GameHost::Instance().GetBuildInfo().store == Core::Store::GooglePlay)
        return GooglePlayRateUsComponent::Instance();
    return UnsupportedStoreRateUsComponent::Instance();
}

} // namespace Ondrel::Areas::Rating

void Vastrum::App::UI::AppRating::OpenAppReviewPageInStoreApp() {
    using namespace Ondrel::Core;
    const BuildInfo& build = GameHost::Instance().GetBuildInfo();
    // Builds for this group of stores open nothing and log no error.
    if (StoreExtensions::IsAppstoreGroup(build.store))
        return;
    // The enumerator's name is the key under `storeLinks`, so the two must match. The link is the
    // configured text with the application identifier directly after it, so the text must end
    // where the identifier is to begin.
    if (const std::optional<JsonNode> prefix = BuildConfig::Get("storeLinks").Find(EnumName(build.store)))
        Device::Current().OpenUrl(prefix->Text() + build.applicationIdentifier.value);
    else
        Log::Error("[ParentsSectionLinkOpener]: unsupported game build type.");
}

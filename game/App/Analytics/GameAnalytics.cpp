/*
 * Turns typed arguments into named analytics events and hands them to the service that the caller
 * passes in. Events go one of two ways: under a name of their own, with properties where there are
 * details, or, for the beta testers and the platform services, as a group, an action and one text.
 * Where that text has to hold several fields, a small struct renders them as JSON. Nothing is kept
 * here between calls, so the functions need no order among themselves.
 */
#include "game/App/Analytics/GameAnalytics.h"

#include "core/Analytics/AppAnalyticsExtensions.h"
#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Hosted/PlatformServices.h"

#include <nlohmann/json.hpp>

namespace Vastrum::Zephrane::App {

using namespace Ondrel::Areas::Rating;
using Ondrel::Core::Analytics::AnalyticsServiceExtensions::TrackEvent;
using Ondrel::Core::AppAnalyticsExtensions::TrackActionEvent;
using Ondrel::KeltorMath::Level;
using Properties = Ondrel::Core::Analytics::AnalyticsEventProperties;

namespace {

// The group texts leave the program with the events, so a change here also changes what a reader
// of the collected events must look for.
constexpr const char* BetaTestersGroup = "BetaTesters";
constexpr const char* PlatformServicesGroup = "PlatformCoreService";

// The duration is already text when it gets here, so the JSON holds it in quotes: attempt 2 with
// the text 1.5 gives {"attemptNumber":2,"duration":"1.5"}.
struct ActionCompletedSource {
    int attemptNumber;
    std::string duration;

    std::string ToJson() const {
        // The ordered kind of JSON keeps the fields as listed, where the library's plain kind
        // would sort them by name. Without an indent, dump writes it all on one line.
        return nlohmann::ordered_json{{"attemptNumber", attemptNumber}, {"duration", duration}}.dump();
    }
};

struct ActionAttemptFailedSource {
    int attemptNumber;
    std::string exceptionName;
    int errorCode;
    std::string duration;

    std::string ToJson() const {
        // Each inner list must stay a pair that begins with a string. Only then does the library
        // take the whole as an object; one entry of another shape would make it an array.
        const nlohmann::ordered_json fields{{"attemptNumber", attemptNumber},
                                            {"exceptionName", exceptionName},
                                            {"errorCode", errorCode},
                                            {"duration", duration}};
        // Raises an error if a string is not valid UTF-8, which can happen with a name that comes
        // from outside. ActionAttemptFailed therefore calls this inside its try block.
        return fields.dump();
    }
};

// Shared by the start and the completion of a level, so that both describe it by the same four
// fields and can be matched. It returns the set by value, and the caller may add to it.
Properties LevelProperties(const Level& level, int numberOfTotalMonsters) {
    return Properties()
        .Set("sectionName", level.Id().GetSectionId().ToString())
        .Set("levelId", level.Id().Id())
        .Set("isBossLevel", level.Id().IsBossLevel())
        .Set("numberOfTotalMonsters", numberOfTotalMonsters);
}

} // namespace

void LevelsAnalytics::MapOpened(IAnalyticsService& service, const std::string& mapName) {
    service.TrackEvent("MapOpened", Properties().Set("mapName", mapName));
}

void LevelsAnalytics::LevelStarted(IAnalyticsService& service, const Level& level, int numberOfTotalMonsters) {
    service.TrackEvent("LevelStarted", LevelProperties(level, numberOfTotalMonsters));
}

void LevelsAnalytics::LevelCompleted(IAnalyticsService& service, const Level& level, int numberOfTotalMonsters,
                                     int numberOfDefeatedMonsters, Seconds duration,
                                     Ondrel::KeltorMath::LevelStatus levelStatus, int numberOfMistakes) {
    // Adds five fields to the four shared ones, less the total that is already among them:
    // defeated monsters, duration, status and mistakes make eight in all. The duration goes out as
    // a bare number, without its unit.
    service.TrackEvent("LevelCompleted", LevelProperties(level, numberOfTotalMonsters)
                                             .Set("numberOfDefeatedMonsters", numberOfDefeatedMonsters)
                                             .Set("duration", duration.count())
                                             .Set("levelStatus", levelStatus)
                                             .Set("numberOfMistakes", numberOfMistakes));
}

void WorkflowAnalytics::ContactUs(IAnalyticsService& service) {
    // This is the free function from the using line, which needs no more than a name. The
    // service's own method is called where there are properties to send.
    TrackEvent(service, "ContactUs");
}

void WorkflowAnalytics::RateUsLinkClicked(IAnalyticsService& service) {
    TrackEvent(service, "RateUsLinkClicked");
}

void WorkflowAnalytics::RateUsRequested(IAnalyticsService& service, RateUsDialogType dialogType,
                                        RateUsRequestResult result, const std::string& context) {
    service.TrackEvent("RateUsRequested",
                       Properties().Set("result", result).Set("dialogType", dialogType).Set("context", context));
}

// One event name serves for all three values of ParentGateStatus, so a count of passed gates has
// to look at the status and not just at the name.
void WorkflowAnalytics::ParentGate(IAnalyticsService& service, const std::string& context, ParentGateStatus status) {
    service.TrackEvent("ParentGate", Properties().Set("context", context).Set("status", status));
}

void WorkflowAnalytics::NumbersFormatSelected(IAnalyticsService& service,
                                              Infrastructure::Player::GameNumbersFormat numbersFormat) {
    service.TrackEvent("NumbersFormatSelected", Properties().Set("numbersFormat", numbersFormat));
}

void SettingsAnalytics::LanguageChanged(IAnalyticsService& service, const std::string& language) {
    service.TrackEvent("LanguageChanged", Properties().Set("language", language));
}

void SettingsAnalytics::DifficultyModeSelected(IAnalyticsService& service,
                                               Ondrel::KeltorMath::SectionComplexity difficulty) {
    service.TrackEvent("DifficultyModeSelected", Properties().Set("difficulty", difficulty));
}

// The platform's state is read during this call and not when loading began, so call it at the
// moment that the event is to describe. The duration keeps its fraction: 250 milliseconds go out
// as 0.25.
void RemoteConfigAnalytics::RemoteConfigLoadedOnStart(IAnalyticsService& service, bool wasLoadedBeforeMainScene,
                                                      Elapsed duration) {
    const PlatformServices& platform = PlatformServices::Current();
    service.TrackEvent("RemoteConfigLoadedOnStart", Properties()
                                                        .Set("wasLoadedBeforeMainScene", wasLoadedBeforeMainScene)
                                                        .Set("durationInSeconds", duration.count())
                                                        .Set("platformServicesState", platform.State())
                                                        .Set("isSignedIn", platform.IsSignedIn()));
}

// The event's properties come from the caller's map, unlike the other events here, whose property
// names are fixed in the code.
void RemoteConfigAnalytics::RemoteConfigApplied(IAnalyticsService& service, const TextMap& properties) {
    service.TrackEvent("RemoteConfigApplied", Properties::CreateFrom(properties));
}

void BetaTestersAnalytics::JoinDialogOpened(IAnalyticsService& service) {
    // The action says what kind of thing happened and the last text what it happened to, as in
    // "ButtonClicked" with "JoinButton".
    TrackActionEvent(service, BetaTestersGroup, "ScreenOpened", "JoinDialog");
}

void BetaTestersAnalytics::JoinButtonClicked(IAnalyticsService& service) {
    TrackActionEvent(service, BetaTestersGroup, "ButtonClicked", "JoinButton");
}

void BetaTestersAnalytics::JoinRequestSubmitted(IAnalyticsService& service, const std::string& email) {
    TrackActionEvent(service, BetaTestersGroup, "JoinRequestSubmitted", email);
}

// Success and failure of an action go out under the same group and action name. Only the JSON
// tells them apart: a failure also has exceptionName and errorCode. An error raised here reaches
// the caller.
void PlatformServicesAnalytics::ActionCompleted(IAnalyticsService& service, const std::string& action,
                                                int attemptNumber, Elapsed duration) {
    const ActionCompletedSource source{attemptNumber, InvariantText(duration.count())};
    TrackActionEvent(service, PlatformServicesGroup, action, source.ToJson());
}

void PlatformServicesAnalytics::ActionAttemptFailed(IAnalyticsService& service, const std::string& action,
                                                    Elapsed duration, int attemptNumber,
                                                    const std::string& exceptionName, int errorCode) {
    // The block covers building the JSON as well as sending it, since either may raise an error.
    try {
        const ActionAttemptFailedSource source{attemptNumber, exceptionName, errorCode,
                                               InvariantText(duration.count())};
        TrackActionEvent(service, PlatformServicesGroup, action, source.ToJson());
    } catch (const std::exception& error) {
        Ondrel::Core::Diagnostics::DiagnosticsGameHostExtensions::Diagnostics().Report(error);
    }
}

void AndroidAnalytics::InstallReffererInfo(IAnalyticsService& service, const std::string& installReferrer,
                                           std::int64_t referrerClickTimestampSeconds,
                                           std::int64_t installBeginTimestampSeconds, bool googlePlayInstant) {
    service.TrackEvent("InstallReffererInfo",
                       Properties()
                           .Set("installReferrer", installReferrer)
                           .Set("referrerClickTimestampSeconds", static_cast<float>(referrerClickTimestampSeconds))
                           .Set("installBeginTimestampSeconds", static_cast<float>(installBeginTimestampSeconds))
                           .Set("googlePlayInstant", googlePlayInstant));
}

} // namespace Vastrum::Zephrane::App

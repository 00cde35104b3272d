#pragma once

#include "core/Analytics/IAnalyticsService.h"
#include "game/App/Rating/RateUsTypes.h"
#include "game/Configuration/Sections/Level.h"
#include "game/Configuration/Sections/SectionComplexity.h"
#include "game/Localization/GameNumbersFormat.h"

/// Every event that the game sends, by area.
namespace Vastrum::Zephrane::App {

using Ondrel::Core::Analytics::IAnalyticsService;

/// Real time, as a stopwatch measures it.
using Elapsed = std::chrono::duration<double>;

namespace LevelsAnalytics {

void MapOpened(IAnalyticsService& service, const std::string& mapName);
void LevelStarted(IAnalyticsService& service, const Ondrel::KeltorMath::Level& level, int numberOfTotalMonsters);
void LevelCompleted(IAnalyticsService& service, const Ondrel::KeltorMath::Level& level, int numberOfTotalMonsters,
                    int numberOfDefeatedMonsters, Seconds duration, Ondrel::KeltorMath::LevelStatus levelStatus,
                    int numberOfMistakes);

} // namespace LevelsAnalytics

namespace WorkflowAnalytics {

enum class ParentGateStatus { Opened, Passed, Closed };

void ContactUs(IAnalyticsService& service);
void RateUsLinkClicked(IAnalyticsService& service);
void RateUsRequested(IAnalyticsService& service, Ondrel::Areas::Rating::RateUsDialogType dialogType,
                     Ondrel::Areas::Rating::RateUsRequestResult result, const std::string& context);
void ParentGate(IAnalyticsService& service, const std::string& context, ParentGateStatus status);
void NumbersFormatSelected(IAnalyticsService& service, Infrastructure::Player::GameNumbersFormat numbersFormat);

} // namespace WorkflowAnalytics

namespace SettingsAnalytics {

/// Takes the language's English name.
void LanguageChanged(IAnalyticsService& service, const std::string& language);
void DifficultyModeSelected(IAnalyticsService& service, Ondrel::KeltorMath::SectionComplexity difficulty);

} // namespace SettingsAnalytics

namespace RemoteConfigAnalytics {

/// Also tells how far the platform services have come by now.
void RemoteConfigLoadedOnStart(IAnalyticsService& service, bool wasLoadedBeforeMainScene, Elapsed duration);
void RemoteConfigApplied(IAnalyticsService& service, const TextMap& properties);

} // namespace RemoteConfigAnalytics

namespace BetaTestersAnalytics {

void JoinDialogOpened(IAnalyticsService& service);
void JoinButtonClicked(IAnalyticsService& service);
void JoinRequestSubmitted(IAnalyticsService& service, const std::string& email);

} // namespace BetaTestersAnalytics

namespace PlatformServicesAnalytics {

void ActionCompleted(IAnalyticsService& service, const std::string& action, int attemptNumber, Elapsed duration);

/// Never raises an error, which would end the retries: it reports it instead.
void ActionAttemptFailed(IAnalyticsService& service, const std::string& action, Elapsed duration, int attemptNumber,
                         const std::string& exceptionName, int errorCode);

} // namespace PlatformServicesAnalytics

namespace AndroidAnalytics {

void InstallReffererInfo(IAnalyticsService& service, const std::string& installReferrer,
                         std::int64_t referrerClickTimestampSeconds, std::int64_t installBeginTimestampSeconds,
                         bool googlePlayInstant);

} // namespace AndroidAnalytics

} // namespace Vastrum::Zephrane::App

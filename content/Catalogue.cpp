/*
 * Registers the game's settings, services, scenes and templates, and starts the first scene.
 * FillCatalogue runs through one function for each group; sections, development tools and levels
 * are entered by functions from their own folders. A scene or template is entered as a key with
 * the function that builds it, so the key is all that other code needs to ask for it. StartGame
 * relies on this, as it loads the start-up scene by key alone.
 */
#include "content/Catalogue.h"

#include "content/BetaClub/BetaClub.h"
#include "content/Development/Development.h"
#include "content/Field/GrumkinSelectionDialog.h"
#include "content/Home/HomeScreen.h"
#include "content/Keys.h"
#include "content/Kit/Sound.h"
#include "content/Level/LevelScene.h"
#include "content/Loading/LoadingScene.h"
#include "content/LogViewer/LogViewer.h"
#include "content/Map/MapScreen.h"
#include "content/ParentGate/ParentGate.h"
#include "content/Parents/ParentsScreen.h"
#include "content/Rating/RatingDialog.h"
#include "content/Sections/Sections.h"
#include "content/StartUp/EnvironmentDialog.h"
#include "content/StartUp/StartUpScene.h"
#include "core/App/AppInfoSettings.h"
#include "core/CloudAnalytics/CloudAnalyticsService.h"
#include "core/RemoteConfig/RemoteConfigProjectSettings.h"
#include "engine/Localization/Localization.h"
#include "game/App/Rating/RateUs.h"
#include "game/Localization/DeviceLanguageLocaleSelector.h"
#include "game/Scenes/Level/Dialogs/LevelGrumkinSelectionDialog/LevelGrumkinSelectionDialog.h"
#include "game/Scenes/Navigation/NavigationService.h"
#include "game/Scenes/StartUp/Dialogs/StartupDevelopmentDialog.h"
#include "game/Scenes/StartUp/StartUp.h"

namespace Content {

namespace {

using Engine::Catalogue::AddScene;
using Engine::Catalogue::AddTemplate;
using Vastrum::PracticeMode::GameOver::NavigationService;

// The two settings entries are given the FromBuildConfig functions themselves, not their results.
// The locale selector is likewise stored as a function and is not called here.
void EnterSettings() {
    using Ondrel::Core::AppInfoSettings;
    using Ondrel::Core::RemoteConfig::RemoteConfigProjectSettings;
    using Vastrum::Zephrane::App::Localization::DeviceLanguageLocaleSelector::GetStartupLocale;
    AppInfoSettings::AddToCatalogue(AppInfoSettings::FromBuildConfig);
    RemoteConfigProjectSettings::AddToCatalogue(RemoteConfigProjectSettings::FromBuildConfig);
    Ondrel::CloudAnalytics::CloudAnalyticsService::AddOptionsToCatalogue();
    Engine::Localization::Current().startupSelector = GetStartupLocale;
}

// The template keys are constants of the game classes, while the scene key comes from Keys. Using
// the constant on both sides keeps a renamed key from breaking the link unnoticed.
void EnterServices() {
    Kit::EnterSound();
    AddTemplate(NavigationService::ParentGateKey, BuildParentGate);
    AddTemplate(Ondrel::Areas::Rating::CustomRateUsDialog::Key, BuildRatingDialog);
    AddScene(Keys::BetaClub, BuildBetaClubScreen);
}

// The cover and the environment dialog are templates, entered beside the start-up scene. The
// loading scene goes under the navigation service's own key.
void EnterShell() {
    AddScene(Keys::StartUp, BuildStartUpScene);
    AddTemplate(Ondrel::Scenes::StartUp::StartUp::CoverKey, BuildStartUpCover);
    AddTemplate(StartupDevelopmentDialog::Key, BuildEnvironmentDialog);
    AddScene(NavigationService::ProgressSceneKey, BuildLoadingScene);
    AddTemplate(Ondrel::KeltorMath::LevelGrumkinSelectionDialog::Key, BuildGrumkinSelectionDialog);
    AddLogViewer(Keys::Home);
}

void EnterMenus() {
    AddScene(Keys::Home, BuildHomeScreen);
    AddScene(Keys::ParentsSection, BuildParentsScreen);
    AddScene(Keys::LevelsMap, BuildMapScreen);
}

} // namespace

// A new scene belongs in one of these groups. If it is entered nowhere, its key leads to nothing
// when the scene is loaded.
void FillCatalogue() {
    EnterSettings();
    EnterServices();
    EnterShell();
    EnterSections();
    EnterDevelopmentTools();
    EnterMenus();
    EnterLevels();
}

void StartGame() {
    // Nothing here waits for the load, so StartGame can return before the scene is there.
    Engine::Catalogue::LoadScene(Keys::StartUp).Forget();
}

} // namespace Content

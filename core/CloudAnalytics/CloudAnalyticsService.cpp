/*
 * Forwards events to the engine's cloud analytics client, after a start-up that may first create
 * the client's app from a JSON options file. The catalogue entries have to be added before the
 * start, because the JSON route loads one of them by the same key. Start-up runs in a fixed
 * sequence: the app, then collection, then the user id.
 */
#include "core/CloudAnalytics/CloudAnalyticsService.h"

#include "engine/Assets/Catalogue.h"
#include "engine/Assets/TextAsset.h"
#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Device/Device.h"
#include "engine/Hosted/CloudAnalytics.h"

namespace Ondrel::CloudAnalytics {
namespace {

constexpr const char* ProductionOptions = "cloud-services-production";
constexpr const char* DevelopmentOptions = "cloud-services-development";

Engine::CloudAnalytics& Client() {
    return Engine::CloudAnalytics::Current();
}

} // namespace

void CloudAnalyticsService::AddOptionsToCatalogue() {
    // The keys point at string constants, so a loader that runs long after this loop can still
    // read its copy of the pointer. The key `cloud-services-production` loads
    // `config/cloud-services-production.json`.
    for (const char* key : {ProductionOptions, DevelopmentOptions})
        Catalogue::Add<TextAsset>(key, [key] { return TextAsset::Load(fmt::format("config/{}.json", key)); });
}

void CloudAnalyticsService::TrackEvent(const std::string& eventName,
                                       const Core::Analytics::AnalyticsEventProperties& properties) {
    Client().LogEvent(eventName, properties.ToDictionary());
}

Task<> CloudAnalyticsService::StartAsync(CancellationToken) {
    try {
        // An error from either stage surfaces at this await. The steps after it are skipped, so a
        // failed options load means that collection is not switched on here.
        co_await Initialize();
    } catch (const std::exception& error) {
        Log::Error("{}", Describe(error));
    }
}

Task<> CloudAnalyticsService::Initialize() {
    const bool loadsJson = Device::Current().platform == RuntimePlatform::Android || Application::Current().isEditor;
    Log::Info("[CloudAnalytics.Initialize] loadConfiugrationFromJson: {0}", InvariantText(loadsJson));
    if (loadsJson)
        co_await CreateAppFromJson();
    Log::Info("[CloudAnalyticsInitializer]->Start");
    Client().SetCollectionEnabled(true);
    Client().SetUserId(applicationInfo.installId.ToString());
}

Task<> CloudAnalyticsService::CreateAppFromJson() {
    // Every release type other than `Production` takes the development options.
    const char* key = buildInfo.releaseType == Core::ReleaseType::Production ? ProductionOptions : DevelopmentOptions;
    const auto asset = co_await Catalogue::Load<TextAsset>(key).loaded;
    Client().CreateApp(CloudAnalyticsOptions::FromJson(asset->text, key));
    Log::Info("[CloudAnalytics.Initialize] cloud analytics app created");
}

} // namespace Ondrel::CloudAnalytics

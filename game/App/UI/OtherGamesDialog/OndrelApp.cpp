/*
 * Builds a game's store link from two texts of the build configuration: the first chosen by the
 * form of link, the second by the game and the build's own store. Each getter for a single game
 * passes its own name along, to be quoted in the error when the store is not among
 * `StoresWithLinks`.
 */
#include "game/App/UI/OtherGamesDialog/OndrelApp.h"

#include "core/Hosting/GameHost.h"
#include "engine/Base/Names.h"
#include "engine/Device/BuildConfig.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::App::MF::OndrelAppsExtensions {

using Core::Store;

namespace {

std::string StorePageOf(OndrelApp app, std::string_view asker) {
    const Store store = Core::GameHost::Instance().GetBuildInfo().store;
    if (std::ranges::find(StoresWithLinks, store) == StoresWithLinks.end())
        throw NotSupportedError(fmt::format("[{}]: unsupported '{}' game build type.", asker, EnumName(store)));

    // Apple's stores have one form of link, though a game has another identifier in each.
    const Store linkForm = Core::StoreExtensions::IsAppstoreGroup(store) ? Store::AppStore : store;
    // Tovranel in Apple's Chinese store joins the link text of `AppStore` with the game's text for
    // `AppStoreChina`.
    return BuildConfig::Text("storeLinks." + EnumName(linkForm)) +
           BuildConfig::Text(fmt::format("otherGames.{}.{}", EnumName(app), EnumName(store)));
}

} // namespace

std::string GetDownloadPageLink(OndrelApp app) {
    switch (app) {
    case OndrelApp::Mirrowfen: return GetMirrowfenAppLink();
    case OndrelApp::Tovranel: return GetTovranelsAppLink();
    case OndrelApp::Zephrane: return GetZephraneAppLink();
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    throw NotSupportedError(fmt::format("App {} is not supported!", EnumName(app)));
}

std::string GetMirrowfenAppLink() {
    return StorePageOf(OndrelApp::Mirrowfen, "GetMirrowfenAppLink");
}

std::string GetTovranelsAppLink() {
    return StorePageOf(OndrelApp::Tovranel, "GetTovranelsAppLink");
}

std::string GetZephraneAppLink() {
    return StorePageOf(OndrelApp::Zephrane, "GetZephraneAppLink");
}

} // namespace Ondrel::App::MF::OndrelAppsExtensions

#pragma once

#include "core/App/BuildInfo.h"
#include "engine/Scene/Component.h"

namespace Ondrel::App::MF {

/// The maker's other games.
enum class OndrelApp { Mirrowfen, Tovranel, Zephrane };

namespace OndrelAppsExtensions {

inline constexpr std::array StoresWithLinks{Core::Store::AppStore, Core::Store::GooglePlay, Core::Store::AppStoreChina};

/// The game's page in the store that this build is for. In a store without one, these raise a `NotSupportedError`.
std::string GetDownloadPageLink(OndrelApp app);
std::string GetMirrowfenAppLink();
std::string GetTovranelsAppLink();
std::string GetZephraneAppLink();

} // namespace OndrelAppsExtensions

/// Says which game the button on its object stands for.
class OndrelAppComponent final : public Component {
public:
    OndrelApp app{};
};

} // namespace Ondrel::App::MF

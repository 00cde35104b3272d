/*
 * Describes the machine to the rest of the engine and passes links and files on to whatever
 * handlers are installed. The free functions work out where user data belongs and which web page
 * stands for an app link.
 */
#include "engine/Device/Device.h"

#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Device/BuildConfig.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {
namespace {

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset; the user database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : std::filesystem::current_path();
}

} // namespace

Device& Device::Current() {
    return ProcessWide<Device>();
}

void Device::OpenUrl(const std::string& url) const {
    if (linkOpener)
        linkOpener(url);
    else
        Log::Warning("Nothing here can open {}", url);
}

void Device::Share(const std::filesystem::path& file) const {
    if (shareSheet)
        shareSheet(file);
    else
        Log::Warning("Nothing here can share {}", file.string());
}

std::filesystem::path UserDataFolder(std::string_view name) {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    // The XDG rules have a relative path ignored.
    const bool isUsable = chosen && std::filesystem::path(chosen).is_absolute();
    return (isUsable ? chosen : HomeFolder() / ".local/share") / name;
}

std::string WebPageFor(const std::string& url) {
    // The first matching prefix wins. With "store:" mapped to "web/", "store:game" becomes
    // "web/game"; other links pass unchanged.
    for (const auto& [appPrefix, webPrefix] : BuildConfig::Get("webPages").Members())
        if (url.starts_with(appPrefix))
            return webPrefix.Text() + url.substr(appPrefix.size());
    return url;
}

} // namespace Engine

#pragma once

#include "engine/Device/Android.h"
#include "engine/Device/SystemLanguage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

enum class RuntimePlatform { Linux, Android, IOS };

/// The machine that the game runs on. It starts as this desktop; a test describes another.
struct Device {
    static Device& Current();

    RuntimePlatform platform = RuntimePlatform::Linux;

    /// Where everything that outlasts a run is kept. While it is empty nothing is, so that only a program that asks for
    /// `UserDataFolder` can touch a player's progress.
    std::filesystem::path dataFolder;

    /// The user's language and region, such as "en-AU".
    std::string languageTag = EnvironmentLanguageTag();

    /// A desktop says yes: it cannot tell without trying, as the server may be on the machine itself.
    bool isNetworkReachable = true;

    /// The window installs these two. Without them a request is only logged.
    std::function<void(const std::string& url)> linkOpener;
    std::function<void(const std::filesystem::path& file)> shareSheet;

    /// Empty on every other platform.
    std::shared_ptr<AndroidBridge> android;

    SystemLanguage Language() const { return LanguageOf(languageTag); }
    void OpenUrl(const std::string& url) const;
    void Share(const std::filesystem::path& file) const;
};

/// The folder of that name among the user's data, as the XDG base directories lay it down. It may not exist yet.
std::filesystem::path UserDataFolder(std::string_view name);

/// What a desktop opens for a link: a store app's link becomes its web page, by the build's "webPages".
std::string WebPageFor(const std::string& url);

} // namespace Engine

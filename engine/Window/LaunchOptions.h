#pragma once

#include "engine/Base/Errors.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// A mistake on the command line, in words for the user.
class UsageError : public Error {
public:
    using Error::Error;
};

/// What the command line asks for. It only ever describes the device.
struct LaunchOptions {
    /// Reads the arguments that follow the program's name. A mistake raises a `UsageError`.
    static LaunchOptions Parse(std::span<const std::string_view> arguments);

    static std::string Usage(std::string_view command);

    int width = 1280;
    int height = 720;
    bool isFullScreen = false;

    /// Empty for the usual place.
    std::filesystem::path dataFolder;

    bool wantsHelp = false;
    bool wantsVersion = false;

    bool operator==(const LaunchOptions&) const = default;
};

/// The sides that a window may have, in pixels.
inline constexpr int SmallestWindowSide = 240;
inline constexpr int LargestWindowSide = 8192;

} // namespace Engine

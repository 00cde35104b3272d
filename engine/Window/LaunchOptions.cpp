/*
 * Reads the command line into LaunchOptions and writes the help text. Parse takes arguments off
 * the front of a span, and an option with a value takes the next one as well, so the loop itself
 * only meets options. The first mistake throws a UsageError, which Program::Run prints.
 */
#include "engine/Window/LaunchOptions.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace Engine {
namespace {

std::optional<int> ReadSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole text has to be used up, and from_chars takes no plus sign or leading space: "800"
    // is a number, but "+800", "800px" and "" are not. Overflow is an error too.
    const bool isNumber = error == std::errc{} && end == text.data() + text.size();
    return isNumber && side >= SmallestWindowSide && side <= LargestWindowSide ? std::optional(side) : std::nullopt;
}

std::pair<int, int> ReadSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const std::optional<int> width = ReadSide(text.substr(0, cross));
    // "1280x720" splits at 4. Without an x, cross + 1 would wrap round to 0 and "800" would pass
    // as 800x800, so the height is left out.
    const std::optional<int> height = cross == text.npos ? std::nullopt : ReadSide(text.substr(cross + 1));
    if (!width || !height)
        throw UsageError(
            fmt::format("--size takes WxH, each from {} to {}, not '{}'", SmallestWindowSide, LargestWindowSide, text));
    return {*width, *height};
}

// There must be an argument left. The exchange gives back the old span, whose front is the one
// taken.
std::string_view TakeArgument(std::span<const std::string_view>& arguments) {
    return std::exchange(arguments, arguments.subspan(1)).front();
}

std::string_view TakeValue(std::span<const std::string_view>& arguments, std::string_view option) {
    // In "--size --fullscreen" the value counts as missing, and the second option is not read as a
    // size.
    if (arguments.empty() || arguments.front().empty() || arguments.front().starts_with("--"))
        throw UsageError(fmt::format("{} needs a value", option));
    return TakeArgument(arguments);
}

} // namespace

// Help and version only set a flag, so a mistake after them is still an error.
LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> arguments) {
    LaunchOptions options;
    while (!arguments.empty()) {
        const std::string_view option = TakeArgument(arguments);
        if (option == "--size")
            std::tie(options.width, options.height) = ReadSize(TakeValue(arguments, option));
        else if (option == "--fullscreen")
            options.isFullScreen = true;
        else if (option == "--data-dir")
            options.dataFolder = TakeValue(arguments, option);
        else if (option == "--help")
            options.wantsHelp = true;
        else if (option == "--version")
            options.wantsVersion = true;
        else
            throw UsageError(fmt::format("unknown option '{}'", option));
    }
    return options;
}

std::string LaunchOptions::Usage(std::string_view command) {
    // Taking the size from a default object keeps the help in step with the struct.
    const LaunchOptions defaults;
    return fmt::format("Usage: {0} [OPTION]...\n"
                       "\n"
                       "  --size WxH      open the window at this size (default {1}x{2})\n"
                       "  --fullscreen    fill the screen\n"
                       "  --data-dir DIR  keep progress and settings in DIR (default ~/.local/share/{0})\n"
                       "  --help          show this text\n"
                       "  --version       show the version\n",
                       command, defaults.width, defaults.height);
}

} // namespace Engine

// Saves a picture of every screen and dialog, by walking the tours of tests/support/Tours.

#include "engine/Base/Log.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Snapshot.h"
#include "engine/Localization/Localization.h"
#include "engine/Window/LaunchOptions.h"
#include "tests/support/Game/ChildProcess.h"
#include "tests/support/Tours/Tour.h"

using namespace Engine;
using Testing::Tour;

namespace {

constexpr int UsageErrorStatus = 2;

struct Request {
    std::filesystem::path folder;
    LaunchOptions window;
    std::string locale;

    /// Only the tours whose names begin with this are walked.
    std::string tours;
};

// Anything but --locale has been dealt with or refused by the third branch, so the last two only
// tell a known locale from an unknown one. The locale's own code is stored, not the word typed.
void ReadOption(Request& request, std::string_view option, std::string_view value) {
    if (option == "--size")
        request.window = LaunchOptions::Parse(std::array{option, value});
    else if (option == "--tour")
        request.tours = value;
    else if (option != "--locale")
        throw UsageError(fmt::format("unknown option '{}'", option));
    else if (const auto locale = Localization::Current().AvailableLocales().GetLocale({std::string(value)}))
        request.locale = locale->Code();
    else
        throw UsageError(fmt::format("there is no locale '{}'", value));
}

Request ReadRequest(const std::vector<std::string_view>& arguments) {
    // A folder and pairs of options make an odd count. Zero is even, so an empty list is refused
    // before front() is called on it.
    if (arguments.size() % 2 == 0 || arguments.front().starts_with("--"))
        throw UsageError("usage: screenshots OUTDIR [--size WxH] [--locale CODE] [--tour NAME]");
    Request request{.folder = arguments.front()};
    for (std::size_t index = 1; index < arguments.size(); index += 2)
        ReadOption(request, arguments[index], arguments[index + 1]);
    return request;
}

// Returns true whenever the tour ends without an exception; a failure shows itself by the walk not
// getting that far. The screen's size is set before the tour boots its game.
bool Walk(const Tour& tour, const Request& request) {
    Screen::Current().width = request.window.width;
    Screen::Current().height = request.window.height;
    // Must live as long as the walk. Warnings and errors go to stderr under the tour's name,
    // leaving stdout to the list of saved files.
    const Subscription errors = Log::Written().Subscribe([&](const LogEntry& entry) {
        if (entry.type != LogType::Log)
            fmt::print(stderr, "{}: {}\n", tour.name, entry.message);
    });
    Testing::Tourist tourist([&](const std::string& sight) {
        // The sight alone names the file, so sights must differ between tours, or a later picture
        // overwrites an earlier one.
        const std::filesystem::path file = request.folder / (sight + ".png");
        Snapshot::Take().Save(file);
        fmt::print("{}\n", file.string());
    });
    tourist.forcedLocale = request.locale;
    tour.walk(tourist);
    return true;
}

bool WalkAll(const Request& request) {
    std::filesystem::create_directories(request.folder);
    int walked = 0;
    int failed = 0;
    // Goes in order of name. Without --tour the prefix is empty, which every name starts with.
    for (const auto& [name, tour] : Tour::All()) {
        if (!name.starts_with(request.tours))
            continue;
        ++walked;
        // Tours change process-wide state, such as the screen and the settings in use, so each
        // gets its own child process and a failed one does not stop the rest.
        if (!Testing::RunInChildProcess([&] { return Walk(*tour, request); })) {
            fmt::print(stderr, "screenshots: the tour '{}' failed\n", name);
            ++failed;
        }
    }
    // Walking nothing counts as a usage error, not as success. With three walked and one failed
    // this gives false, and main returns EXIT_FAILURE.
    return walked > 0 ? failed == 0 : throw UsageError(fmt::format("there is no tour '{}'", request.tours));
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        return WalkAll(ReadRequest({arguments + 1, arguments + argumentCount})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "screenshots: {}\n", error.what());
        return dynamic_cast<const UsageError*>(&error) ? UsageErrorStatus : EXIT_FAILURE;
    }
}

/*
 * Reads and writes small files in the device's data folder without letting a failed write reach
 * the caller. `Append` and `Replace` pass their work to `Change`, which prepares the folder and
 * turns exceptions into a warning. Journals hold one JSON object to a line and are rotated by size
 * before a line is added.
 */
#include "engine/Hosted/DataFiles.h"

#include "engine/Base/Clock.h"
#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"
#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Device/Device.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace Engine::DataFiles {
namespace {

namespace fs = std::filesystem;

struct Complaints {
    std::set<fs::path> files;
};

void Change(std::string_view name, auto change) {
    const fs::path folder = Device::Current().dataFolder;
    // With no data folder, writing does nothing and logs nothing.
    if (folder.empty())
        return;
    try {
        fs::create_directories(folder);
        change(folder / name);
    } catch (const std::exception& error) {
        // `second` is true only when the path was not yet in the set, so later failures of the
        // same file stay silent.
        if (ProcessWide<Complaints>().files.insert(folder / name).second)
            Log::Warning("{} could not be written: {}", (folder / name).string(), error.what());
    }
}

void Write(const fs::path& file, std::string_view content, std::ios::openmode mode) {
    std::ofstream stream(file, mode);
    // Flushing here brings out a full disk while it can still be reported; the stream's destructor
    // would swallow it.
    if (!(stream << content << std::flush))
        throw std::system_error(errno, std::generic_category());
}

std::string JournalLine(const nlohmann::ordered_json& record) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow());
    nlohmann::ordered_json line{{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(now.time_since_epoch().count()))}};
    line.update(record);
    const std::string text = ToText(line);
    if (text.size() < JournalSizeLimit)
        return text + '\n';
    // A record that is too long gives way to its size alone, as in "omittedBytes": 300000. That is
    // short, so the recursion stops after one step.
    return JournalLine({{"omittedBytes", text.size()}});
}

} // namespace

void Append(std::string_view journal, const nlohmann::ordered_json& record) {
    Change(journal, [&](const fs::path& file) {
        const std::string line = JournalLine(record);
        // Counts the new line in: 262,000 bytes and a line of 200 exceed 262,144, so the file is
        // renamed and the line starts a new one.
        if (fs::exists(file) && fs::file_size(file) + line.size() > JournalSizeLimit)
            fs::rename(file, file.string() + ".old");
        Write(file, line, std::ios::app);
    });
}

void Replace(std::string_view name, std::string_view content) {
    Change(name, [&](const fs::path& file) {
        // The draft lies in the same folder, so that the rename stays within one file system and
        // swaps the file whole.
        const fs::path draft = file.string() + ".new";
        Write(draft, content, std::ios::trunc);
        fs::rename(draft, file);
    });
}

std::optional<std::string> Read(std::string_view name) {
    const fs::path& folder = Device::Current().dataFolder;
    try {
        return folder.empty() ? std::nullopt : std::optional(Files::Read(folder / name));
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

std::string ToText(const nlohmann::ordered_json& value) {
    constexpr int NoIndent = -1;
    // `false` leaves non-ASCII text as UTF-8. The library's default handler would throw on invalid
    // bytes.
    return value.dump(NoIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json ToJson(const TextMap& texts) {
    // Starting from an object makes an empty map `{}` and not `null`.
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, text] : texts)
        object[name] = text;
    return object;
}

} // namespace Engine::DataFiles

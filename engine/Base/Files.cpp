#include "engine/Base/Files.h"

#include "engine/Base/Errors.h"

#include <fstream>
#include <mutex>
#include <sstream>

namespace Engine::Files {
namespace {

/// Sheets are read on the drawing threads too.
struct Requests {
    std::mutex guard;
    std::set<std::string, std::less<>> paths;
};

Requests& AllRequests() {
    static Requests requests;
    return requests;
}

} // namespace

std::filesystem::path Shipped(std::string_view path) {
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / SHARE_FOLDER;
    Requests& requests = AllRequests();
    const std::scoped_lock lock(requests.guard);
    requests.paths.emplace(path);
    return root / path;
}

std::set<std::string, std::less<>> AskedFor() {
    Requests& requests = AllRequests();
    const std::scoped_lock lock(requests.guard);
    return requests.paths;
}

std::string Read(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError(file.string(), {}, "the file cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

} // namespace Engine::Files

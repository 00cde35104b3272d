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
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError(file.string(), {}, "the file cannot be read");
    // Sized beforehand, since a text that grows as it is read may take twice its length for as long as it is kept. The
    // system's own files tell no size, and whatever comes after the size that a file told is read as it comes.
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(file, unknownSize);
    std::string content(unknownSize ? 0 : size, '\0');
    stream.read(content.data(), std::ssize(content));
    content.resize(static_cast<std::size_t>(stream.gcount()));
    std::ostringstream rest;
    rest << stream.rdbuf();
    return std::move(content) + std::move(rest).str();
}

} // namespace Engine::Files

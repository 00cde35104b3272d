#include "engine/Base/Files.h"

#include "engine/Base/Errors.h"

#include <fstream>
#include <sstream>

namespace Engine::Files {

std::filesystem::path Shipped(std::string_view path) {
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / SHARE_FOLDER;
    return root / path;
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

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files that ship with the program.
namespace Engine::Files {

/// The full path of a shipped file such as "assets/art/icon.svg", whatever the working folder is.
std::filesystem::path Shipped(std::string_view path);

/// The whole file. One that cannot be read raises an `AssetError`.
std::string Read(const std::filesystem::path& file);

} // namespace Engine::Files

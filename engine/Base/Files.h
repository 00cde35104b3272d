#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

/// The files that ship with the program.
namespace Engine::Files {

/// The full path of a shipped file such as "assets/art/icon.svg", whatever the working folder is.
std::filesystem::path Shipped(std::string_view path);

/// Every path given to `Shipped` so far, once each, so that a test can tell which shipped files nothing uses.
std::set<std::string, std::less<>> AskedFor();

/// The whole file. One that cannot be read raises an `AssetError`.
std::string Read(const std::filesystem::path& file);

} // namespace Engine::Files

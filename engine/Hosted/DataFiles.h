#pragma once

#include "engine/Base/TextMap.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

/// The files that the hosted services keep in the data folder. Nothing in them is worth stopping the game for, so a
/// file that cannot be written is only logged, once.
namespace Engine::DataFiles {

/// A journal that would grow beyond this moves to `NAME.old`, in place of the one before it.
inline constexpr std::size_t JournalSizeLimit = std::size_t{256} * 1024;

/// Adds one line to a journal: the object, with the time in front.
void Append(std::string_view journal, const nlohmann::ordered_json& record);

/// Replaces a file at one stroke, so that it is never found half written.
void Replace(std::string_view name, std::string_view content);

std::optional<std::string> Read(std::string_view name);

/// On one line. Bytes that are not UTF-8 become replacement characters.
std::string ToText(const nlohmann::ordered_json& value);

nlohmann::ordered_json ToJson(const TextMap& texts);

} // namespace Engine::DataFiles

#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace Testing {

/// The records of a JSON-lines file; none when there is no file.
inline std::vector<nlohmann::ordered_json> ReadJournal(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> records;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        records.push_back(nlohmann::ordered_json::parse(line));
    return records;
}

} // namespace Testing

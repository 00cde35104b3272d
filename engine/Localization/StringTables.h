#pragma once

#include "engine/Localization/Locale.h"

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

/// A folder with a file `CODE.json` for each locale: one object of texts by key, read when it is first needed.
class StringTables {
public:
    explicit StringTables(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// In the order of their codes.
    LocalesProvider ListLocales() const;

    /// A regional table such as "en-GB" needs only the texts that differ from its language's. Any other missing text
    /// falls back to English and then to the key itself, and is logged once.
    const std::string& Get(const std::string& code, const std::string& key);

private:
    using Table = std::map<std::string, std::string>;

    Table& TableOf(const std::string& code);
    std::string FallBack(const std::string& code, const std::string& key);
    std::filesystem::path FileOf(const std::string& code) const;

    std::filesystem::path folder;
    std::map<std::string, Table> tables;
};

} // namespace Engine

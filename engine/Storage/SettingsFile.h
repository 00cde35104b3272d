#pragma once

#include "engine/Base/Errors.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// What one save does to the file.
struct StoredChanges {
    bool deletesAllFirst = false;

    /// A key without a value is deleted.
    std::map<std::string, std::optional<StoredValue>> entries;

    bool IsEmpty() const { return !deletesAllFirst && entries.empty(); }
};

/// The file is not, or no longer, a sound database of settings.
class DamagedFileError : public Error {
public:
    using Error::Error;
};

/// The SQLite file behind a `KeyValueStore`. It is open only during a call; a failure raises an error.
namespace SettingsFile {

/// Every entry; none when there is no file yet.
StoredValues Read(const std::filesystem::path& file);

/// The entries of a damaged file that can still be read.
StoredValues Salvage(const std::filesystem::path& file);

/// Makes all the changes or none. They are on the disk when it returns.
void Write(const std::filesystem::path& file, const StoredChanges& changes);

/// Gives the file a name that is not taken, and returns it.
std::filesystem::path SetAside(const std::filesystem::path& file);

} // namespace SettingsFile
} // namespace Engine

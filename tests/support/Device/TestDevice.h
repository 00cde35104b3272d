#pragma once

#include "tests/support/Base/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// While it lives, the device is an English desktop with an empty data folder, and records what leaves the game.
class TestDevice {
public:
    TestDevice();
    ~TestDevice();

    const std::filesystem::path& DataFolder() const { return folder.Path(); }

    /// Reads the store from the disk again, as a new run would: what was not saved is gone.
    void ReopenStore() const;

    std::vector<std::string> openedLinks;
    std::vector<std::filesystem::path> sharedFiles;

private:
    TemporaryFolder folder;
};

} // namespace Testing

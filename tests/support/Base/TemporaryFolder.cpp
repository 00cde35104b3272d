/*
 * Makes a folder under the system's temporary directory, with a new identifier in its name to keep
 * tests apart.
 */
#include "tests/support/Base/TemporaryFolder.h"

#include "engine/Base/Guid.h"

namespace Testing {

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / ("grumkin-" + Engine::Guid::New().ToString())) {
    std::filesystem::create_directory(path);
}

TemporaryFolder::~TemporaryFolder() {
    // Receives the error, so that a failed removal does not throw from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Testing

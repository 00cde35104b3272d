/*
 * Replaces the process-wide device and key-value store with ones tied to a temporary folder, and
 * puts blank ones back at the end.
 */
#include "tests/support/Device/TestDevice.h"

#include "engine/Device/Device.h"
#include "engine/Storage/KeyValueStore.h"

namespace Testing {

TestDevice::TestDevice() {
    Engine::Device::Current() = {
        .dataFolder = DataFolder(),
        .languageTag = "en-US",
        .linkOpener = [this](const std::string& url) { openedLinks.push_back(url); },
        .shareSheet = [this](const std::filesystem::path& file) { sharedFiles.push_back(file); },
    };
    ReopenStore();
}

TestDevice::~TestDevice() {
    // Drops the callbacks that point to this object, before its lists and folder are gone.
    Engine::Device::Current() = {};
    Engine::KeyValueStore::Current() = Engine::KeyValueStore(std::filesystem::path());
}

void TestDevice::ReopenStore() const {
    Engine::KeyValueStore::Current() = Engine::KeyValueStore(DataFolder());
}

} // namespace Testing

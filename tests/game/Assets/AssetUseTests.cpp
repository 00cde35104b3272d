#include "engine/Base/Files.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Game/ChildProcess.h"
#include "tests/support/Tours/Tour.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// The window loads its icon itself, outside any screen.
const std::set<std::string, std::less<>> UsedOutsideTheTours{"assets/art/icon.svg"};

/// What a tour opens of the shipped files, one path a line, walked in a fresh game.
bool RecordWhatTheTourOpens(const Tour& tour, const fs::path& record) {
    Tourist tourist([](const std::string&) {});
    // Nothing is drawn, so a few long frames get through a level sooner.
    tourist.frameTime = std::chrono::milliseconds(100);
    tour.walk(tourist);
    std::ofstream lines(record);
    for (const std::string& path : Files::AskedFor())
        lines << path << '\n';
    return static_cast<bool>(lines);
}

std::set<std::string, std::less<>> OpenedOnAllTours() {
    const TemporaryFolder folder;
    std::set<std::string, std::less<>> opened;
    for (const auto& [name, tour] : Tour::All()) {
        const fs::path record = folder.Path() / name;
        EXPECT_TRUE(RunInChildProcess([&] { return RecordWhatTheTourOpens(*tour, record); })) << name;
        std::ifstream lines(record);
        for (std::string path; std::getline(lines, path);)
            opened.insert(path);
    }
    return opened;
}

/// The pictures, skeletons and sounds, as the game names them.
std::vector<std::string> ShippedMedia() {
    std::vector<std::string> media;
    const fs::path root = Files::Shipped("assets").parent_path();
    for (const char* kind : {"art", "skeletons", "sound"})
        for (const auto& entry : fs::recursive_directory_iterator(root / "assets" / kind))
            if (entry.is_regular_file())
                media.push_back(entry.path().lexically_relative(root).string());
    return media;
}

TEST(ShippedAssets, EveryPictureSkeletonAndSoundIsOpenedOnSomeScreen) {
    const auto opened = OpenedOnAllTours();
    const std::vector<std::string> media = ShippedMedia();
    ASSERT_GE(media.size(), 50);
    for (const std::string& file : media)
        EXPECT_TRUE(opened.contains(file) || UsedOutsideTheTours.contains(file)) << file << " is never used";
}

TEST(ShippedAssets, TakeAtMostTenMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Files::Shipped("assets")))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    EXPECT_LE(bytes, 10'000'000);
    EXPECT_GT(bytes, 0);
}

} // namespace
} // namespace Testing

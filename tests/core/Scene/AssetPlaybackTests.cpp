#include "core/AssetLoading/AssetSpriteLoader.h"
#include "core/Audio/AudioPlayer.h"
#include "tests/support/Scene/SceneTest.h"

namespace Ondrel::Core::AssetLoading {
namespace {

class AssetPlaybackTest : public Testing::SceneTest {
public:
    static AudioClipAssetReference AddClip(const std::string& key, const std::string& sound) {
        Catalogue::Add<AudioClip>(key, [sound] { return std::make_shared<AudioClip>(AudioClip::Load(sound)); });
        return {{key}};
    }

    AudioSource& source = Scenes::Active().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AssetPlaybackTest, AClipIsReleasedWhenItHasPlayedOrTheWaitIsCancelled) {
    const AudioClipAssetReference win = AddClip("Win", "win");
    const Task<> played = AudioSourceExtensions::PlayClip(source, win, {});
    Run(source.clip.Length() - frameTime);
    EXPECT_EQ(Catalogue::CountClaims(win.key), 1);
    Step(3);
    EXPECT_EQ(played.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Catalogue::CountClaims(win.key), 0);

    CancellationSource impatience;
    const Task<> cancelled = AudioSourceExtensions::PlayClip(source, win, impatience.Token());
    impatience.Cancel();
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(Catalogue::CountClaims(win.key), 0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AssetPlaybackTest, APlayerNeverRestartsTheClipThatItIsPlaying) {
    enum class Sound { None, Tap, Lose };
    const AudioClipAssetReference tap = AddClip("Tap", "tap");
    const AudioClipAssetReference lose = AddClip("Lose", "lose");
    auto player = std::make_unique<Audio::AudioPlayer<Sound>>(source);
    EXPECT_TRUE(player->PlayClip(Sound::None, tap).IsCompleted());

    const Task<> replaced = player->PlayClip(Sound::Tap, tap);
    const Task<> playing = player->PlayClip(Sound::Lose, lose);
    EXPECT_EQ(source.clip, AudioClip::Load("lose"));
    Await(replaced);
    EXPECT_TRUE(player->PlayClip(Sound::Lose, lose).IsCompleted());

    Await(playing);
    const Task<> again = player->PlayClip(Sound::Lose, lose);
    EXPECT_FALSE(again.IsCompleted());
    player.reset();
    Await(again);
    EXPECT_THROW(Audio::AudioPlayer<Sound>(nullptr), ArgumentNullError);
}

TEST_F(AssetPlaybackTest, AClipThatFailedToPlayCanBeTriedAgain) {
    Audio::AudioPlayer<int> player(source);
    EXPECT_THROW(Await(player.PlayClip(1, {{"Win"}})), AssetError);

    const Task<> retried = player.PlayClip(1, AddClip("Win", "win"));
    EXPECT_TRUE(source.IsPlaying());
    Await(retried);
}

TEST_F(AssetPlaybackTest, SpritesLoadInOrderAndALoaderReleasesItsOwn) {
    const std::vector sprites{Sprite::Paint({}, {}), Sprite::Paint({}, {})};
    Catalogue::Add<Sprite>("First", [sprite = sprites[0]] { return std::make_shared<Sprite>(sprite); });
    Catalogue::Add<Sprite>("Second", [sprite = sprites[1]] { return std::make_shared<Sprite>(sprite); });

    AssetSpriteLoader loader;
    EXPECT_EQ(Await(loader.LoadSprite({"First"}, {})), sprites[0]);
    EXPECT_EQ(Catalogue::CountClaims("First"), 1);
    loader.Dispose();
    EXPECT_EQ(Catalogue::CountClaims("First"), 0);

    using AssetReferenceExtensions::LoadAssets;
    EXPECT_THAT(Await(LoadAssets<Sprite>({{"Second"}, {"First"}})),
                testing::ElementsAre(testing::Pointee(sprites[1]), testing::Pointee(sprites[0])));
    EXPECT_THROW(Await(LoadAssets<Sprite>({{"First"}, {"Third"}})), AssetError);
}

} // namespace
} // namespace Ondrel::Core::AssetLoading

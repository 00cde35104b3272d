/*
 * Loads the mixer, then makes the two players one after the other, and builds the service once all
 * three waits are over. The service makes its own switches, seeing to it that each has a readable
 * stored value first.
 */
#include "game/App/Audio/AudioService.h"

#include "Infrastructure/Runtime/App/Preferences/Preferences.h"
#include "engine/Assets/Catalogue.h"
#include "game/App/State/StoredValue.h"

namespace Ondrel::Audio {

namespace {

// Being an expression, this fits into the initialiser list. A null mixer is thus refused before
// the volumes, which are initialised later, dereference it.
template <class Pointer>
Pointer Required(Pointer argument, const char* parameter) {
    return argument ? std::move(argument) : throw ArgumentNullError(parameter);
}

} // namespace

Task<std::shared_ptr<AudioService>> AudioService::Create() {
    const auto mixer = co_await Catalogue::Load<AudioMixer>(MixerKey).loaded;
    const Ref<SceneObject> music = co_await Catalogue::Instantiate(BackgroundMusicPlayerKey);
    const Ref<SceneObject> buttons = co_await Catalogue::Instantiate(UIMusicPlayerKey);
    co_return std::make_shared<AudioService>(mixer, music->FindInChildren<BackgroundMusicPlayer>(),
                                             buttons->FindInChildren<AudioSource>());
}

AudioService::AudioService(std::shared_ptr<AudioMixer> audioMixer, Ref<BackgroundMusicPlayer> backgroundMusic,
                           Ref<AudioSource> uiMusic)
    : audioMixer(Required(std::move(audioMixer), "audioMixer")),
      backgroundMusic(Required(std::move(backgroundMusic), "backgroundMusic")),
      ui(Required(std::move(uiMusic), "uiMusic")) {}

// Writes back what it read, so the key holds a value afterwards: a missing one becomes true, and a
// stored false stays false.
Player::BooleanPreferencesProperty AudioService::StoredSwitch(const std::string& key) {
    Player::IPreferences& preferences = Player::Preferences::Default();

    // The property would raise an error for a damaged value, so that is replaced first.
    preferences.Set(key, ReadOrDefault(true, [&] { return preferences.Get(key, true); }));
    return {preferences, key, true};
}

} // namespace Ondrel::Audio

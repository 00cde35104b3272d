/*
 * Binds stored switches to mixer volumes through the members' initialisers. A switch reaches its
 * volumes through the observable that each was given: the music switch drives one, the effects
 * switch two, and the other four have none. The players are handed out by reference and can be
 * replaced.
 */
#pragma once

#include "Infrastructure/Runtime/App/Preferences/PreferencesProperty.h"
#include "game/App/Audio/BackgroundMusicPlayer.h"
#include "game/App/Audio/MixerVolume.h"

namespace Ondrel::Audio {

/// The two stored sound switches, the volumes that they govern, and the two players that outlive every scene.
class AudioService {
public:
    // Create finds the mixer and the players in the catalogue by these keys, so they must match
    // its entries.
    static constexpr const char* MixerKey = "Game.Audio.Mixer";
    static constexpr const char* BackgroundMusicPlayerKey = "Game.Audio.BackgroundMusicPlayer";
    static constexpr const char* UIMusicPlayerKey = "Game.Audio.UIMusicPlayer";

    static Task<std::shared_ptr<AudioService>> Create();

    AudioService(std::shared_ptr<AudioMixer> audioMixer, Ref<BackgroundMusicPlayer> backgroundMusic,
                 Ref<AudioSource> uiMusic);

    Player::BooleanPreferencesProperty& MusicOnOffState() { return musicOnOffState; }
    Player::BooleanPreferencesProperty& SfxOnOffState() { return sfxOnOffState; }

    MixerVolume& MusicVolume() { return musicVolume; }
    MixerVolume& SfxVolume() { return sfxVolume; }
    MixerVolume& UiVolume() { return uiVolume; }
    MixerVolume& EnvironmentVolume() { return environmentVolume; }
    MixerVolume& EmotionsVolume() { return emotionsVolume; }
    MixerVolume& ActionsVolume() { return actionsVolume; }
    MixerVolume& FootStepsVolume() { return footStepsVolume; }

    BackgroundMusicPlayer& BackgroundMusic() const { return *backgroundMusic; }
    // Changes only which player BackgroundMusic gives from now on. It does not stop the former
    // one.
    void SetBackgroundMusic(BackgroundMusicPlayer& player) { backgroundMusic = player; }

    /// Plays the sounds of buttons.
    AudioSource& UI() const { return *ui; }
    void SetUI(AudioSource& source) { ui = source; }

private:
    /// On, unless it is stored as off.
    static Player::BooleanPreferencesProperty StoredSwitch(const std::string& key);

    // Members are initialised in the order of declaration, so the mixer and the switches must stay
    // above the volumes that use them. Destruction runs the other way, and the volumes go while
    // the mixer is still held.
    std::shared_ptr<AudioMixer> audioMixer;
    Ref<BackgroundMusicPlayer> backgroundMusic;
    Ref<AudioSource> ui;

    // Renaming a key would lose the stored choice, and a sound that was switched off would come
    // back on.
    Player::BooleanPreferencesProperty musicOnOffState = StoredSwitch("App.Audio.MusicIsOn");
    Player::BooleanPreferencesProperty sfxOnOffState = StoredSwitch("App.Audio.SfxIsOn");

    MixerVolume musicVolume{*audioMixer, "Music.Volume", musicOnOffState.AsObservable()};
    MixerVolume sfxVolume{*audioMixer, "Sfx.Volume", sfxOnOffState.AsObservable()};
    MixerVolume uiVolume{*audioMixer, "UI.Volume", sfxOnOffState.AsObservable()};
    // With no switch given, this one and those below follow only their own volume.
    MixerVolume environmentVolume{*audioMixer, "Environment.Volume"};
    MixerVolume emotionsVolume{*audioMixer, "Emotions.Volume"};
    MixerVolume actionsVolume{*audioMixer, "Actions.Volume"};
    MixerVolume footStepsVolume{*audioMixer, "FootSteps.Volume"};
};

} // namespace Ondrel::Audio

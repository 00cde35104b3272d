/*
 * Sets up the mixer and the two lasting players, and gives scenes their sound sources and music.
 * The mixer has to be in the catalogue under its key before a source is made, because each source
 * looks up its group there. The players are entered as builder functions, and these make their
 * sources in the same way as the scenes do.
 */
#include "content/Kit/Sound.h"

#include "Infrastructure/Runtime/App/Variables/KeepAlive.h"
#include "engine/Assets/Catalogue.h"
#include "engine/Base/Names.h"
#include "game/App/Audio/AudioControls.h"

namespace Content::Kit {
namespace {

using Ondrel::Audio::AudioService;
using Vastrum::Infrastructure::Variables::KeepAlive;

/// The sounds are mixed already, so every group leaves their level alone.
std::shared_ptr<AudioMixer> MakeMixer() {
    auto mixer = std::make_shared<AudioMixer>();
    for (const Channel channel : {Channel::Music, Channel::UI, Channel::Sfx})
        mixer->AddGroup(EnumName(channel));
    // These name `Sfx` as their parent, so they are added after the loop above has made it.
    for (const Channel channel : {Channel::Environment, Channel::Emotions, Channel::Actions, Channel::FootSteps})
        mixer->AddGroup(EnumName(channel), 0, EnumName(Channel::Sfx));
    return mixer;
}

void BuildMusicPlayer(SceneObject& root) {
    root.Add<KeepAlive>();
    auto& player = root.Add<Ondrel::Audio::BackgroundMusicPlayer>();
    player.audioSource = AddSoundSource(root, Channel::Music);
    player.fadeSpeed = 600ms;
}

void BuildInterfacePlayer(SceneObject& root) {
    // The player outlives the scene it was created in, so a click is not cut off when that scene
    // closes.
    root.Add<KeepAlive>();
    // Buttons must still be heard while the game is paused.
    AddSoundSource(root, Channel::UI).ignoresPause = true;
}

} // namespace

AudioSource& AddSoundSource(SceneObject& object, Channel channel) {
    auto& source = object.Add<AudioSource>();
    // The group is found by the enumerator's name, the same string under which `MakeMixer` added
    // it. Renaming a channel therefore changes both sides together.
    source.group = Catalogue::Get<AudioMixer>(AudioService::MixerKey)->Group(EnumName(channel));
    return source;
}

void PlayOnEnable(SceneObject& object, const std::string& sound) {
    AudioSource& source = AddSoundSource(object, Channel::Sfx);
    source.clip = AudioClip::Load(sound);
    source.playsOnEnable = true;
}

void AddBackgroundMusic(SceneObject& root, const std::string& music) {
    root.AddChild("Music").Add<Ondrel::Audio::SetBackgroundMusic>().audioClip = AudioClip::Load(music);
}

void EnterSound() {
    Catalogue::Add<AudioMixer>(AudioService::MixerKey, MakeMixer);
    Catalogue::AddTemplate(AudioService::BackgroundMusicPlayerKey, BuildMusicPlayer);
    Catalogue::AddTemplate(AudioService::UIMusicPlayerKey, BuildInterfacePlayer);
}

} // namespace Content::Kit

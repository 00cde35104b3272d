#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/UI/Controls/Toggle.h"
#include "game/App/Audio/AudioService.h"

namespace Engine {
class Collider2D;
}

namespace Ondrel::Audio {

/// Ties a toggle to one of the sound switches. The toggle is on while the sound is off.
class AudioToggle : public Core::ReactiveBaseComponent {
public:
    Ref<UI::Toggle> toggle;

    /// Shown while the sound is off.
    Ref<SceneObject> line;

protected:
    static AudioService& AudioManager();
    virtual Player::BooleanPreferencesProperty& OnOffState() const = 0;

private:
    Task<> OnActivate() override;
};

class MusicAudioToggle final : public AudioToggle {
    Player::BooleanPreferencesProperty& OnOffState() const override { return AudioManager().MusicOnOffState(); }
};

class SfxAudioToggle final : public AudioToggle {
    Player::BooleanPreferencesProperty& OnOffState() const override { return AudioManager().SfxOnOffState(); }
};

/// Asks for its scene's music.
class SetBackgroundMusic final : public Component {
public:
    AudioClip audioClip;
    float volume = 1;
    float pitch = 1;

private:
    void OnStart() override;
};

/// Gives a control a sound. It is silent in a dialog that start-up shows before there is an audio service.
class PlayUISound : public Core::ReactiveBaseComponent {
public:
    Ref<UI::Selectable> selectable;
    AudioClip audioClip;
    float volume = 1;

protected:
    void PlayOn(const Observable<PointerEvent>& events);
};

class PlayUISoundOnPointerClick final : public PlayUISound {
    Task<> OnActivate() override;
};

class PlayUISoundOnPointerDown final : public PlayUISound {
    Task<> OnActivate() override;
};

/// Plays a sound on the interface's player whenever its object is switched on, as a dialog opens. It is silent before
/// there is an audio service.
class PlayUISoundOnEnable final : public Component {
public:
    AudioClip audioClip;

private:
    void OnEnable() override;
};

/// Gives a thing in the world a sound when it is touched.
class PlayAudioClipOnPointerDown final : public Core::ReactiveBaseComponent {
public:
    Ref<Collider2D> touchableObject;
    Ref<AudioSource> audioSource;
    AudioClip clip;

private:
    Task<> OnActivate() override;
};

} // namespace Ondrel::Audio

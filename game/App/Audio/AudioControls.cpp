/*
 * Joins scene components to the game's audio: toggles write the stored switches, and the other
 * components ask for music or play a clip when enabled or touched. The shared audio service is
 * looked up at each use and not kept.
 */
#include "game/App/Audio/AudioControls.h"

#include "Infrastructure/Runtime/Extensions/ReactiveExtensions.h"
#include "engine/Physics/Collider2D.h"
#include "game/App/State/Game.h"

namespace Ondrel::Audio {

using MirrowfenGame::Game;
using namespace Vastrum::Infrastructure::Extensions::ReactiveTriggers;

AudioService& AudioToggle::AudioManager() {
    return Game::Instance().Audio();
}

Task<> AudioToggle::OnActivate() {
    // Takes the stored state before anything listens, so this is not written back as a choice. The
    // two are opposites: a stored true gives a toggle that is off.
    toggle->SetIsOn(!OnOffState().Value());
    Subscriptions().Add(toggle->Value().Subscribe([this](bool isMuted) {
        OnOffState().SetValue(!isMuted);
        line->SetActive(isMuted);
    }));
    co_return;
}

void SetBackgroundMusic::OnStart() {
    // Without a clip, the music that is playing goes on.
    if (audioClip)
        Game::Instance().Audio().BackgroundMusic().PlayClip(audioClip, volume, pitch).Forget();
}

void PlayUISound::PlayOn(const Observable<PointerEvent>& events) {
    Subscriptions().Add(events.Subscribe([this](const PointerEvent&) {
        // Checked at each event, so a control activated early gains its sound once the game
        // exists.
        if (Game::HasInstance())
            Game::Instance().Audio().UI().PlayOneShot(audioClip, volume);
    }));
}

void PlayUISoundOnEnable::OnEnable() {
    if (Game::HasInstance())
        Game::Instance().Audio().UI().PlayOneShot(audioClip);
}

Task<> PlayUISoundOnPointerClick::OnActivate() {
    PlayOn(OnPointerClickAsObservable(selectable));
    co_return;
}

Task<> PlayUISoundOnPointerDown::OnActivate() {
    PlayOn(OnPointerDownAsObservable(selectable));
    co_return;
}

Task<> PlayAudioClipOnPointerDown::OnActivate() {
    const auto play = [this](const PointerEvent&) { audioSource->PlayOneShot(clip); };
    Subscriptions().Add(OnPointerDownAsObservable(touchableObject).Subscribe(play));
    co_return;
}

} // namespace Ondrel::Audio

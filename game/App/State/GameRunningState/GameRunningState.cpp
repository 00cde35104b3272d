/*
 * Turns the pause flag into engine state: each change sets the time scale and the audio output
 * together, and a loaded scene clears the flag.
 */
#include "game/App/State/GameRunningState/GameRunningState.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Audio/AudioOutput.h"
#include "engine/Scene/Scenes.h"

namespace Ondrel::App {

GameRunningState::GameRunningState() {
    subscriptions.Add(Scenes::Loaded().Subscribe([this](const SceneObject&) { OnSceneLoaded(); }));
    subscriptions.Add(isPaused.Subscribe(OnStateChanged));
}

void GameRunningState::OnStateChanged(bool isPaused) {
    if (isPaused)
        StopGameTimeLoop();
    else
        ResumeGameTimeLoop();
}

void GameRunningState::StopGameTimeLoop() {
    Time::SetScale(0);
    AudioOutput::SetPaused(true);
}

void GameRunningState::ResumeGameTimeLoop() {
    // The scale returns to 1, whatever it was before the pause.
    Time::SetScale(1);
    AudioOutput::SetPaused(false);
}

} // namespace Ondrel::App

#include "game/App/State/GameRunningState/GameRunningState.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Audio/AudioOutput.h"
#include "engine/Scene/Scenes.h"

namespace Ondrel::App {

GameRunningState::GameRunningState() {
    subscriptions.Add(Scenes::Loaded().Subscribe([this](const SceneObject&) { ResumeGame(); }));
    subscriptions.Add(isPaused.Subscribe(OnStateChanged));
}

void GameRunningState::OnStateChanged(bool isPaused) {
    Time::SetScale(isPaused ? 0 : 1);
    AudioOutput::SetPaused(isPaused);
}

} // namespace Ondrel::App

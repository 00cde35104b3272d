#pragma once

#include "core/Prelude.h"
#include "engine/Reactive/ReactiveProperty.h"

namespace Ondrel::App {

/// The pause. It holds game time and all sound, and every scene load lifts it.
class GameRunningState {
public:
    GameRunningState();
    GameRunningState(const GameRunningState&) = delete;
    GameRunningState& operator=(const GameRunningState&) = delete;

    /// Time and sound have followed a change before any subscriber hears of it.
    const ReactiveProperty<bool>& IsPaused() const { return isPaused; }

    void PauseGame() { isPaused.SetValue(true); }
    void ResumeGame() { isPaused.SetValue(false); }

    /// After this, the flag no longer reaches the engine.
    void Dispose() { subscriptions.Dispose(); }

private:
    void OnSceneLoaded() { ResumeGame(); }
    static void OnStateChanged(bool isPaused);
    static void StopGameTimeLoop();
    static void ResumeGameTimeLoop();

    ReactiveProperty<bool> isPaused{false};
    CompositeDisposable subscriptions;
};

} // namespace Ondrel::App

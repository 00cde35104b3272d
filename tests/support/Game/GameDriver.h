#pragma once

#include "content/Keys.h"
#include "engine/Base/Names.h"
#include "engine/Graphics/Preparation.h"
#include "engine/Scene/ActiveComponents.h"
#include "game/App/State/Game.h"
#include "tests/support/Device/TestDevice.h"
#include "tests/support/Scene/FrameStepper.h"
#include "tests/support/Stage/Hand.h"

namespace Testing {

/// Plays the real game without a window: on a virtual clock, in a temporary data folder, and the same way every time.
///
/// The game starts only once in a process. Describe the build, the device and the store first, and then `Boot`.
class GameDriver : public FrameStepper, public Hand {
public:
    /// What the wall clock shows at first. It moves on with the frames.
    static constexpr Engine::DateTime StartDate = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);

    GameDriver();
    ~GameDriver();

    /// Lays a JSON object over the build's settings, as in `{"releaseType": "PreRelease"}`.
    void Configure(std::string_view json);

    /// Stores this many completed levels of a section, as an earlier run would have.
    static void StoreProgress(const std::string& sectionId, int numberOfCompletedLevels);

    /// Starts the game, and runs no frame.
    void Launch();

    /// Starts the game, and waits for the home screen.
    void Boot();

    /// Ends the game as closing its window does, which saves the store.
    void Quit();

    static Ondrel::MirrowfenGame::Game& TheGame() { return Ondrel::MirrowfenGame::Game::Instance(); }
    static Ondrel::KeltorMath::Section& SectionNamed(const std::string& id);
    static const std::string& SceneName() { return Engine::Scenes::Active().name; }

    /// Waits until that scene is the active one, and has been revealed.
    void WaitForScene(std::string_view name) const;

    /// Short cuts, which go where taps on the tile and on the stone would, whether or not the level is open.
    void GoToMap(const std::string& sectionId) const;
    void GoToLevel(const std::string& sectionId, int level) const;

    /// Waits until an object of that name is visible, and gives the foremost.
    Engine::SceneObject& See(std::string_view name) const;
    static bool Sees(std::string_view name) { return FindVisible(name) != nullptr; }

    /// Waits until a `T` is active, and gives the first.
    template <class T>
    T& Find() const {
        WaitFor(Engine::ShortTypeName(typeid(T)), [] { return Engine::FirstActiveComponent<T>() != nullptr; });
        return *Engine::FirstActiveComponent<T>();
    }

    /// Waits until the visible object of that name can be used and has eased in, and taps it.
    void Tap(std::string_view name);
    void Tap(const char* name) { Tap(std::string_view(name)); }
    using Hand::Tap;

    /// Drags the scroll view that holds the interface object of that name until the object shows.
    void ScrollTo(std::string_view name);

    /// Types a grown-up's year of birth into the gate that is open, or about to open.
    void PassParentGate();

    /// Lets whatever eases in or out come to rest.
    void Settle() const;

    /// Moves the wall clock on, without a frame passing.
    void SkipWallTime(Engine::Ticks duration) { skippedWallTime += duration; }

    /// The analytics events of this run, each as "Name: first=1, second=2" without its random "CustomEventId".
    std::vector<std::string> Events() const;
    std::vector<std::string> EventNames() const;

    /// Has the data folder and the links that were opened.
    TestDevice device;

    /// If set, the game starts in this locale, even in one that it does not offer.
    std::string forcedLocale;

protected:
    void ForgetEvents() const;

private:
    /// Raises an error that names what did not come, and tells what is on the screen instead.
    void WaitFor(std::string_view what, const std::function<bool()>& condition) const;

    Engine::Ticks skippedWallTime{0};
    Engine::CompositeDisposable replacements;

    /// As the real program does, so that the memory that the game holds is the same.
    Engine::Subscription thrift = Engine::GiveMemoryBackAfterEachLoad();
};

} // namespace Testing

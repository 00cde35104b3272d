#pragma once

#include "engine/UI/Label.h"
#include "tests/support/Game/GameTest.h"
#include "tests/support/Game/Pupil.h"

namespace Testing {

/// A test that plays levels of the first section.
class LevelTest : public GameTest {
protected:
    static constexpr const char* SectionName = "Addition20";
    /// Both have seven grumkins, which take twenty seconds to arrive.
    static constexpr int ChoiceLevel = 1;
    static constexpr int KeypadLevel = 3;

    LevelTest() { frameTime = std::chrono::milliseconds(50); }

    /// Boots if need be, and ends at the start of the count-down.
    void Enter(int level) {
        if (!Ondrel::MirrowfenGame::Game::HasInstance())
            Boot();
        GoToLevel(SectionName, level);
    }

    /// Ends when the first problem can be answered.
    void Begin(int level) {
        Enter(level);
        pupil.WaitForProblem();
    }

    /// The game time that passes until the condition holds, in seconds.
    double TimeUntil(const std::function<bool()>& condition) const {
        const auto start = Engine::Time::Now();
        RunUntil(condition);
        return (Engine::Time::Now() - start).count();
    }

    std::string TextOf(std::string_view name) const { return See(name).Get<Engine::UI::Label>().Text(); }

    std::vector<std::string> EventsNamed(const std::string& name) const {
        std::vector<std::string> events = Events();
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(name + ":"); });
        return events;
    }

    Pupil pupil{*this};
};

} // namespace Testing

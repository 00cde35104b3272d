#pragma once

#include "tests/support/Game/GameDriver.h"

#include <random>

namespace Testing {

/// A toddler with the device: taps, drags and mashes whatever there is, and waits for nothing.
class Tapper {
public:
    /// Who answers the parents' gate: a grown-up gives a year that passes, a child its own.
    enum class AtTheGate { GrownUp, Child };

    Tapper(GameDriver& game, unsigned seed, AtTheGate atTheGate = AtTheGate::GrownUp)
        : game(game), dice(seed), atTheGate(atTheGate) {}

    /// Does one thing, which takes at least a frame.
    void Act();

    /// Leaves by the buttons that a player would look for. Raises an error if those do not lead to the home screen.
    void GoHome();

private:
    void TapAControl();
    void TapTwoControlsAtOnce();
    void TapAnywhere();
    void Drag();
    void LoseAPress();
    void TurnWheel();
    void PressAKey();
    void TypeJunk();
    void Wait();
    void Stall();
    void ResizeWindow();
    void SwitchAwayAndBack();

    /// Chance alone would hardly ever win a level or pass the parents' gate.
    void Concentrate();
    void TypeAYearOfBirth();

    /// Long enough to lose a level.
    void Doze();

    void AnswerRightly();
    bool TapIfReachable(std::string_view name);
    std::optional<Engine::Vector2> PointOnAControl();
    Engine::Vector2 AnyPoint();

    /// From its own generator, so that the game's draws and the tapper's do not disturb each other.
    int Below(std::size_t count) { return static_cast<int>(dice() % count); }
    auto OneOf(const auto& choices) { return choices[Below(choices.size())]; }

    GameDriver& game;
    std::mt19937 dice;
    AtTheGate atTheGate;
};

} // namespace Testing

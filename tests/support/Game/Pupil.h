#pragma once

#include "tests/support/Game/GameDriver.h"

namespace Testing {

/// Plays a level as a child does: reads the screen, works the answer out, and taps. It knows nothing that is not shown.
class Pupil {
public:
    explicit Pupil(GameDriver& game) : game(game) {}

    /// The markup on the problem panel, and on the four buttons.
    static std::string Problem();
    static std::vector<std::string> Options();

    static bool CanAnswer();
    static bool HasKeypad() { return GameDriver::Sees("Keypad"); }
    static bool HasWon();
    static bool HasLost();

    void WaitForProblem() const;

    /// These two wait for a problem first, and end with the last tap. The keypad takes its time over a wrong number.
    void AnswerRightly() const;
    void AnswerWrongly() const;

    void Type(std::string_view digits) const;

    /// What has to be typed for the problem that shows.
    static int Solution();

    /// These two end when the level's dialog shows. Doing nothing is the way to lose.
    void Win() const;
    void Lose() const;

private:
    void Choose(bool rightly) const;

    GameDriver& game;
};

} // namespace Testing

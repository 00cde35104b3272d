/*
 * Plays levels for the tours: `Pupil` gives the answers, while `Tourist` moves between scenes and
 * takes the sights. Each script boots once, goes to a level, waits for a problem and lets
 * `Approach` pass before its main sight. The short waits before a `Glimpse` choose the moment it
 * catches.
 */
#include "tests/support/Game/Pupil.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

/// Long enough for the first grumkin to be well in view.
constexpr Engine::Seconds Approach = 7s;

const Tour ChoicesTour("level", [](Tourist& tourist) {
    const Pupil pupil(tourist);
    tourist.Boot();
    tourist.GoToLevel("Addition20", 1);
    tourist.Run(500ms);
    tourist.Glimpse("level-count-down");
    pupil.WaitForProblem();
    tourist.Run(Approach);
    tourist.Behold("level-choices");

    // The reaction to each answer is glimpsed 350 ms later, before the next step can replace it.
    pupil.AnswerRightly();
    tourist.Run(350ms);
    tourist.Glimpse("level-right");
    pupil.AnswerWrongly();
    tourist.Run(350ms);
    tourist.Glimpse("level-wrong");

    tourist.Tap("pause");
    tourist.Behold("level-pause");
    // The level has to run again before `Win` can play it to its end.
    tourist.Tap("pause.resume");
    pupil.Win();
    tourist.Behold("level-won");
});

const Tour KeypadTour("level-keypad", [](Tourist& tourist) {
    const Pupil pupil(tourist);
    tourist.Boot();
    tourist.GoToLevel("Mixed1000", 24);
    pupil.WaitForProblem();
    tourist.Run(Approach);
    // Types only the first digit: a solution of 375 gives "3", which is unfinished. A solution of
    // one digit would be typed whole.
    pupil.Type(std::to_string(Pupil::Solution()).substr(0, 1));
    tourist.Behold("level-keypad");
    // No further digit is typed, so the next sight depends on this wait alone and must be retimed
    // if the level's pace changes.
    tourist.Run(3650ms);
    tourist.Glimpse("level-keypad-wrong");
    pupil.Lose();
    tourist.Behold("level-lost");
});

const Tour NotationTour("level-notation", [](Tourist& tourist) {
    struct Stop {
        const char* sight;
        const char* section;
        int level;
    };
    tourist.Boot();
    // One boot serves all stops, so from the second on `GoToLevel` sets out from the level before.
    for (const Stop& stop : {Stop{"level-fractions", "Fractions", 55}, Stop{"level-powers", "Powers", 40},
                             Stop{"level-brackets", "Mixed100.2", 47}}) {
        tourist.GoToLevel(stop.section, stop.level);
        Pupil(tourist).WaitForProblem();
        tourist.Run(Approach);
        tourist.Behold(stop.sight);
    }
});

} // namespace
} // namespace Testing

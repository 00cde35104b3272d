/*
 * Writes the figures of a finished trial, already worked out by the caller, into the window's
 * labels.
 */
#include "game/App/DevSettings/Bench/ProblemTestResults.h"

#include <fmt/format.h>

namespace Ondrel::KeltorMath::Problems {

namespace {

// The parameter's type turns ticks into seconds with a fraction, so 2340 ms prints as 2.3s.
std::string TimeLine(std::string_view name, std::chrono::duration<double> time) {
    return fmt::format("{} Time: {:.1f}s", name, time.count());
}

} // namespace

void ProblemTestResults::SetResults(int correctAnswers, int totalAnswers, Ticks min, Ticks max, Ticks average,
                                    Ticks total) const {
    answers->SetText(fmt::format("Correct {}/{}", correctAnswers, totalAnswers));
    minTime->SetText(TimeLine("Min", min));
    maxTime->SetText(TimeLine("Max", max));
    avgTime->SetText(TimeLine("Avg", average));
    totalTime->SetText(TimeLine("Total", total));
}

} // namespace Ondrel::KeltorMath::Problems

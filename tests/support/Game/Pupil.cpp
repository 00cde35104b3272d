/*
 * Reads a level off the screen and acts on it through the driver's taps. The text on the problem
 * panel goes through `IsTrueAnswer` or `SolveForKeypad`, and the result picks an answer button or
 * the keys to type. `Win` repeats this until the win dialog shows, while `Lose` just lets frames
 * run. No reading is kept between calls, so each step looks at the screen anew.
 */
#include "tests/support/Game/Pupil.h"

#include "engine/UI/Label.h"
#include "engine/UI/MathLabel.h"
#include "game/Scenes/Level/CompletedLevel.h"
#include "tests/support/Problems/MathText.h"

#include <fmt/core.h>

namespace Testing {

using namespace Engine;

namespace {

constexpr std::array AnswerButtons{"Answer1", "Answer2", "Answer3", "Answer4"};

SceneObject& Shown(std::string_view name) {
    SceneObject* object = FindVisible(name);
    return object ? *object : throw Error(fmt::format("'{}' is not on the screen.", name));
}

std::string MathOn(std::string_view name) {
    return Shown(name).FindInChildren<UI::MathLabel>()->Text();
}

// An object that is not visible counts as unusable instead of raising an error, so this can serve
// as a condition to wait on.
bool CanUse(std::string_view name) {
    const SceneObject* object = FindVisible(name);
    return object && object->Get<UI::Selectable>().CanBeUsed();
}

} // namespace

std::string Pupil::Problem() {
    return MathOn("Problem");
}

std::vector<std::string> Pupil::Options() {
    std::vector<std::string> options;
    std::ranges::transform(AnswerButtons, std::back_inserter(options), MathOn);
    return options;
}

bool Pupil::CanAnswer() {
    return CanUse(AnswerButtons.front()) || CanUse("Key0");
}

bool Pupil::HasWon() {
    return GameDriver::Sees(Ondrel::KeltorMath::CompletedLevel::WinDialogKey);
}

bool Pupil::HasLost() {
    return GameDriver::Sees(Ondrel::KeltorMath::CompletedLevel::LoseDialogKey);
}

void Pupil::WaitForProblem() const {
    game.RunUntil(CanAnswer);
}

void Pupil::AnswerRightly() const {
    WaitForProblem();
    if (HasKeypad())
        Type(std::to_string(Solution()));
    else
        Choose(true);
}

void Pupil::AnswerWrongly() const {
    WaitForProblem();
    // The number only has to differ from the solution: a solution of 12 gets "1", and a solution
    // of 1 gets "2".
    if (HasKeypad())
        Type(Solution() == 1 ? "2" : "1");
    else
        Choose(false);
}

void Pupil::Type(std::string_view digits) const {
    for (const char digit : digits)
        game.Tap(Shown(fmt::format("Key{}", digit)));
}

int Pupil::Solution() {
    const std::optional<int> solution = SolveForKeypad(Problem());
    return solution ? *solution : throw Error(fmt::format("No number answers {}", Problem()));
}

void Pupil::Win() const {
    while (true) {
        game.RunUntil([] { return CanAnswer() || HasWon(); });
        if (HasWon())
            return;
        const std::string problem = Problem();
        // Read before the answer is given, since the check below needs the count from before the
        // taps.
        const std::string left = Shown("GrumkinsLeft").Get<UI::Label>().Text();
        AnswerRightly();
        if (Shown("GrumkinsLeft").Get<UI::Label>().Text() == left)
            throw Error(fmt::format("A true answer to {} did not count.", problem));
    }
}

void Pupil::Lose() const {
    game.RunUntil(HasLost);
}

// Takes the first option whose truth equals `rightly`, so `false` picks the first wrong one.
void Pupil::Choose(bool rightly) const {
    const std::string problem = Problem();
    for (const char* button : AnswerButtons) {
        if (IsTrueAnswer(problem, MathOn(button)) == rightly) {
            game.Tap(Shown(button));
            return;
        }
    }
    throw Error(fmt::format("No option is {} for {}", rightly, problem));
}

} // namespace Testing

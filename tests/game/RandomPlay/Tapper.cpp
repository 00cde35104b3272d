/*
 * Drives the game with weighted random input: each act draws one habit, carries it out and then
 * steps the game. Blind habits tap, drag and type without looking at the state, while a few
 * purposeful ones read the problem or the gate and answer it, so that play gets further. Going
 * home is not random: it tries a fixed list of buttons until a section can be chosen. The draws
 * come from the tapper's own seeded generator, so their order matters for repeating a run.
 */
#include "tests/game/RandomPlay/Tapper.h"

#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "engine/Input/Input.h"
#include "engine/Localization/Writing.h"
#include "game/App/UI/ParentGate/ParentGatePanel.h"
#include "tests/support/Game/Pupil.h"
#include "tests/support/Problems/MathText.h"

#include <fmt/format.h>

#include <numeric>

namespace Testing {

using namespace Engine;

namespace {

/// In the order in which they are tried.
constexpr std::array WaysOut{"consent.accept", "close",     "rating.later", "reset.keep", "update.play",
                             "digits.confirm", "level.map", "level.next",   "pause",      "back"};

/// Whether it is in Western digits, and nothing has been typed into it.
bool IsReadable(const std::string& problem) {
    // Skips the closing frame and the spaces at the end. In `\(\rubik3\:+\:4\:=\:\)` the last
    // symbol left is the "=", so the answer is still open; with a typed 7 behind it, the last
    // symbol is the 7.
    const std::size_t lastSymbol = problem.find_last_not_of(R"(\:) )");
    const bool isOpen = problem.find('?') != std::string::npos || lastSymbol == problem.rfind('=');
    return isOpen && !Writing::Current().usesEasternArabicDigits;
}

// A level's scene stays active while it is paused, won or lost, so the scene's name alone does not
// tell whether answers still count.
bool IsLevelRunning() {
    return std::ranges::count(Content::Keys::Levels, GameDriver::SceneName()) > 0 && Time::Scale() > 0 &&
           !Pupil::HasWon() && !Pupil::HasLost();
}

// The home scene alone is not enough: a section's tile, known by its control's name, must also be
// reachable, so a dialog that covers the tiles does not count as home.
bool CanChooseASection() {
    const auto isReachableTile = [](const UI::Selectable* control) {
        const auto& sections = GameDriver::TheGame().State().Sections();
        const auto isItsTile = [&](const auto& section) { return section->Config().id == control->Name(); };
        return std::ranges::any_of(sections, isItsTile) && IsReachable(*control);
    };
    return GameDriver::SceneName() == Content::Keys::Home &&
           std::ranges::any_of(ActiveComponents<UI::Selectable>(), isReachableTile);
}

} // namespace

void Tapper::Act() {
    struct Habit {
        int weight;
        void (Tapper::*act)();
    };
    static constexpr std::array Habits{
        Habit{24, &Tapper::TapAControl},
        Habit{4, &Tapper::TapTwoControlsAtOnce},
        Habit{8, &Tapper::TapAnywhere},
        Habit{5, &Tapper::Drag},
        Habit{1, &Tapper::LoseAPress},
        Habit{2, &Tapper::TurnWheel},
        Habit{2, &Tapper::PressAKey},
        Habit{2, &Tapper::TypeJunk},
        Habit{20, &Tapper::Wait},
        Habit{3, &Tapper::Stall},
        Habit{1, &Tapper::ResizeWindow},
        Habit{1, &Tapper::SwitchAwayAndBack},
        Habit{4, &Tapper::Concentrate},
        Habit{1, &Tapper::Doze},
        Habit{3, &Tapper::TypeAYearOfBirth},
    };
    // The weights add up to 81, so the draw is 0 to 80. A draw of 25 falls to 1 after the first
    // habit and to -3 after the second, which is chosen. As the draw is below the sum, the search
    // always finds a habit before the end.
    int draw = Below(std::transform_reduce(Habits.begin(), Habits.end(), 0, std::plus(), std::mem_fn(&Habit::weight)));
    const Habit& habit = *std::ranges::find_if(Habits, [&](const Habit& each) { return (draw -= each.weight) < 0; });
    (this->*habit.act)();
    // Keeps the promise of at least one frame for each act, even if the habit found nothing to do.
    game.Step();
}

void Tapper::GoHome() {
    // Unscaled, so that the limit also runs out on a screen that has stopped the game's time.
    const auto end = Time::Now(TimeMode::Unscaled) + 60s;
    for (game.Settle(); !CanChooseASection(); game.Settle()) {
        if (Time::HasReached(end, TimeMode::Unscaled))
            throw Error(fmt::format("There is no way home from '{}', which shows: {}", GameDriver::SceneName(),
                                    fmt::join(VisibleTexts(), " | ")));
        // A tap beside an open list closes it.
        if (std::ranges::none_of(WaysOut, [this](const char* name) { return TapIfReachable(name); }))
            game.TapAt({1, 1});
    }
}

void Tapper::TapAControl() {
    if (const std::optional<Vector2> point = PointOnAControl())
        for (int taps = Below(4) == 0 ? 3 : 1; taps > 0; --taps)
            game.TapAt(*point);
}

void Tapper::TapTwoControlsAtOnce() {
    // Braces evaluate from left to right, so the same seed gives the same two points. Both may lie
    // on one control.
    const std::array points{PointOnAControl().value_or(AnyPoint()), PointOnAControl().value_or(AnyPoint())};
    // Both fingers are down before either is lifted.
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        for (const int finger : {0, 1})
            Input::Current().Push(PointerInput{action, points.at(finger), finger});
        game.Step(Below(2));
    }
}

void Tapper::TapAnywhere() {
    game.TapAt(AnyPoint());
}

void Tapper::Drag() {
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    game.Drag(from, to, 1 + Below(8));
}

void Tapper::LoseAPress() {
    const Vector2 point = PointOnAControl().value_or(AnyPoint());
    game.PressAt(point);
    game.Step(Below(40));
    // Carries the pointer id of the press, so that it ends that press without a release.
    game.Send(PointerInput{PointerAction::Cancel, point, game.pointerId});
}

void Tapper::TurnWheel() {
    const Vector2 notches{Below(11) - 5, Below(11) - 5};
    game.TurnWheel(AnyPoint(), notches);
}

void Tapper::PressAKey() {
    using enum Key;
    game.PressKey(OneOf(std::array{Escape, Return, Backspace, Delete, Left, Right, Home, End, Q}));
}

void Tapper::TypeJunk() {
    game.Send(TextInput{OneOf(std::array{"a", "7", " ", "<b>", "{0}", "\\frac{", "ж", "٣", "字", "🐸", "\n"})});
}

void Tapper::Wait() {
    game.Step(Below(12));
}

void Tapper::Stall() {
    // Steps the frame loop directly with a length of its own, such as none at all or two seconds,
    // in place of the usual frame time.
    FrameLoop::Step(OneOf(std::array<Seconds, 3>{0s, 300ms, 2s}));
}

void Tapper::ResizeWindow() {
    const glm::ivec2 size = OneOf(
        std::array<glm::ivec2, 6>{{{1280, 720}, {2400, 1080}, {1024, 768}, {400, 300}, {3840, 1080}, {700, 700}}});
    Screen::Current().width = size.x;
    Screen::Current().height = size.y;
}

void Tapper::SwitchAwayAndBack() {
    // Goes away first and comes back second, so the game is never left paused without focus when
    // the habit ends.
    for (const bool isAway : {true, false}) {
        Application::Current().focusChanged.Emit(!isAway);
        Application::Current().pauseChanged.Emit(isAway);
        game.Step(Below(3));
    }
}

void Tapper::Concentrate() {
    const auto end = Time::Now(TimeMode::Unscaled) + std::chrono::seconds(Below(40));
    // Gives at most one answer each half second, and ends early once the level is won, lost or
    // paused.
    for (; IsLevelRunning() && !Time::HasReached(end, TimeMode::Unscaled); game.Run(500ms))
        AnswerRightly();
}

void Tapper::Doze() {
    const auto end = Time::Now(TimeMode::Unscaled) + 26s;
    while (IsLevelRunning() && !Time::HasReached(end, TimeMode::Unscaled))
        game.Step(1 + Below(20));
}

void Tapper::AnswerRightly() {
    // Random taps may have left digits in the answer, and IsReadable would refuse the problem
    // because of them.
    TapIfReachable("Clear");
    if (!Pupil::CanAnswer() || !IsReadable(Pupil::Problem()))
        return;
    if (Pupil::HasKeypad()) {
        // Types digit by digit: 12 taps "Key1" and then "Key2". A problem without a solution for
        // the keypad gets a 0.
        for (const char digit : std::to_string(SolveForKeypad(Pupil::Problem()).value_or(0)))
            TapIfReachable(fmt::format("Key{}", digit));
        return;
    }
    const std::vector<std::string> options = Pupil::Options();
    const auto isTrue = [problem = Pupil::Problem()](const std::string& option) {
        return IsTrueAnswer(problem, option);
    };
    // The names count from 1, so a true option at index 2 is "Answer3". If no option is true, the
    // number is one past the last.
    TapIfReachable(fmt::format("Answer{}", std::ranges::find_if(options, isTrue) - options.begin() + 1));
}

void Tapper::TypeAYearOfBirth() {
    if (!FirstActiveComponent<Vastrum::Zephrane::App::UI::ParentGatePanel>())
        return;
    constexpr int ChildsAge = 8;
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Clock::LocalNow()));
    const int year = atTheGate == AtTheGate::GrownUp ? 1985 : static_cast<int>(today.year()) - ChildsAge;
    // Removes up to four digits typed earlier, which would otherwise stand before the year.
    for (int deleted = 0; deleted < 4; ++deleted)
        TapIfReachable("backspace");
    for (const char digit : std::to_string(year))
        TapIfReachable(std::string(1, digit));
}

bool Tapper::TapIfReachable(std::string_view name) {
    SceneObject* target = FindVisible(name);
    if (!target || !IsReachable(*target))
        return false;
    game.Tap(*target);
    return true;
}

/// Usually of one that can be used, but now and then of one that is covered, disabled or fading away.
std::optional<Vector2> Tapper::PointOnAControl() {
    constexpr int Tries = 12;
    const auto& controls = ActiveComponents<UI::Selectable>();
    // The first eleven draws must hit a reachable control, and the twelfth is taken as it comes.
    // An empty list has to end the loop before OneOf, which would take a remainder by zero.
    for (int tried = 1; tried <= Tries && !controls.empty(); ++tried)
        if (const UI::Selectable& control = *OneOf(controls); tried == Tries || IsReachable(control))
            return PointOn(control);
    return std::nullopt;
}

Vector2 Tapper::AnyPoint() {
    // Reads the size on each call, because ResizeWindow changes it during play.
    return Vector2{Below(Screen::Current().width), Below(Screen::Current().height)};
}

} // namespace Testing

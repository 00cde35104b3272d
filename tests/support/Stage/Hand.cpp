/*
 * Turns a player's gestures into input events. They end in `Send`, which queues one event and
 * steps one frame, so the game can react before the next. `SendPointer` remembers the position,
 * and `Release` lifts the finger there. `Tap` asks `Obstacle` first, and `Choose` and `Type` rely
 * on it for their own checks.
 */
#include "tests/support/Stage/Hand.h"

#include "engine/Device/Screen.h"
#include "engine/Input/Input.h"
#include "engine/UI/Controls/ScrollView.h"

#include <fmt/core.h>

#include <algorithm>
#include <numbers>

namespace Testing {

using namespace Engine;

void Hand::Tap(Target target) {
    if (const auto obstacle = Obstacle(target))
        throw Error(fmt::format("Cannot tap '{}': {}.", PathOf(target), *obstacle));
    // `Obstacle` reports a target without a point as hidden, so there is a point to dereference
    // here.
    TapAt(*PointOn(target));
}

void Hand::TapAt(Vector2 point) {
    PressAt(point);
    Release();
}

void Hand::Drag(Vector2 from, Vector2 to, int frames) {
    PressAt(from);
    // Counting from 1 skips the start, which `PressAt` has sent, and the last move lands on `to`:
    // 4 frames give 1/4, 2/4, 3/4 and 1.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    Release();
}

void Hand::DrawCircles(float turns) {
    constexpr float StepsInATurn = 30;
    const Vector2 screen = Screen::Current().Size();
    const auto point = [&](int step) {
        // The sign of `turns` goes into the angle, so the steps can count upwards. For -2 turns
        // the loop makes 60 moves clockwise, and step 15 is half a turn.
        const float angle =
            std::copysign(2 * std::numbers::pi_v<float>, turns) * static_cast<float>(step) / StepsInATurn;
        return screen / 2.0f + screen.y / 5 * Vector2(std::cos(angle), std::sin(angle));
    };
    PressAt(point(0));
    for (int step = 1; step <= std::lround(std::abs(turns) * StepsInATurn); ++step)
        MoveTo(point(step));
    Release();
}

void Hand::PressAt(Vector2 point) {
    SendPointer(PointerAction::Down, point);
}

void Hand::MoveTo(Vector2 point) {
    SendPointer(PointerAction::Move, point);
}

void Hand::Release() {
    SendPointer(PointerAction::Up, position);
}

void Hand::TurnWheel(Vector2 point, Vector2 notches) const {
    Send(WheelInput{notches, point});
}

void Hand::ScrollIntoView(Target target) {
    constexpr int MostPulls = 200;
    const Ref<UI::ScrollView> view = target.object.FindInParents<UI::ScrollView>();
    // Without a scroll view above the target the loop ends at once. Each round waits until the
    // list is still, since positions read in motion would soon be out of date. The limit is
    // checked after the look, so the 200th pull still counts.
    for (int pulls = 0; view; ++pulls) {
        while (view->IsMoving())
            stepFrame();
        const Rect area = view->Viewport().ScreenRect();
        const Vector2 middle = UI::RectTransform::Of(target.object).ScreenRect().Center();
        if (area.Contains(middle))
            return;
        if (pulls == MostPulls)
            throw Error(fmt::format("Dragging does not bring '{}' into view.", PathOf(target)));
        Pull(area, area.Center() - middle);
    }
}

void Hand::Choose(UI::Dropdown& dropdown, std::string_view option) {
    const auto found = std::ranges::find(dropdown.Options(), option, &UI::OptionData::text);
    if (found == dropdown.Options().end())
        throw Error(fmt::format("'{}' has no option '{}'.", PathOf(dropdown), option));
    const auto index = found - dropdown.Options().begin();
    Tap(dropdown);

    // The list may ease in.
    constexpr int FramesToOpen = 20;
    for (int frame = 0; frame < FramesToOpen; ++frame)
        stepFrame();
    // The row is taken by index, so the container's children must stand in the order of the
    // options.
    const auto item = dropdown.itemContainer->Children().at(index);
    ScrollIntoView(*item);
    Tap(*item);
}

void Hand::Type(Target field, std::string text) {
    Tap(field);
    // Stopping here names the field, where a later check would only find its text missing.
    if (!Input::Current().wantsText)
        throw Error(fmt::format("'{}' does not take the keyboard.", PathOf(field)));
    PressKey(Key::End);
    Send(TextInput{std::move(text)});
}

void Hand::PressKey(Key key) const {
    Send(KeyInput{key});
}

void Hand::Send(InputEvent event) const {
    Input::Current().Push(std::move(event));
    stepFrame();
}

void Hand::SendPointer(PointerAction action, Vector2 point) {
    position = point;
    Send(PointerInput{action, point, pointerId});
}

void Hand::Pull(const Rect& area, Vector2 distance) {
    // The finger rests before it lifts, so that the list stays where it was pulled to.
    constexpr int RestingFrames = 30;
    // One pull covers at most 80 percent of the view on each axis, so both ends stay inside it. In
    // a view 500 high, a distance of 900 becomes 400, from 50 to 450, and the next round pulls
    // again.
    const Vector2 reach = area.Size() * 0.8f;
    const Vector2 half = glm::clamp(distance, -reach, reach) / 2.0f;
    PressAt(area.Center() - half);
    for (int frame = 0; frame < RestingFrames; ++frame)
        MoveTo(area.Center() + half);
    Release();
}

} // namespace Testing

/*
 * Operates a real window through outside commands and checks the input, drawing and application
 * events that result. The effect of a command reaches the program as window events, so tests call
 * Act first and then pump until the effect shows. Input is noted as short texts in heard, in order
 * of arrival, which lets one comparison check both content and order.
 */
#include "engine/Base/Names.h"
#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Frame.h"
#include "engine/Input/Input.h"
#include "engine/Window/Window.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Window/VirtualDisplay.h"

#include <SDL.h>
#include <unistd.h>

namespace Engine {
namespace {

using testing::ElementsAre;

/// A real window on a virtual display, used as a person would use it.
class WindowTest : public Testing::SceneTest {
public:
    void Act(const std::string& commands) { Testing::VirtualDisplay::Act(getpid(), "A Game", commands); }

    void PumpUntil(const std::function<bool()>& condition) {
        RunUntil([&] {
            window.HandleEvents();
            SDL_Delay(2);
            return condition();
        });
    }

    void Hear(const PointerInput& pointer) {
        // Moves are left out, so the list holds just presses and releases.
        if (pointer.action == PointerAction::Down || pointer.action == PointerAction::Up)
            heard.push_back(fmt::format("{} {} {}", EnumName(pointer.action), pointer.position.x, pointer.position.y));
    }
    void Hear(const WheelInput& wheel) { heard.push_back(fmt::format("wheel {}", wheel.notches.y)); }
    void Hear(const KeyInput& key) { heard.push_back(EnumName(key.key)); }
    void Hear(const TextInput& text) { heard.push_back(text.text); }

    // The order of these members matters: the window needs the display, and the subscription
    // writes to heard, so each is declared after what it uses and destroyed before it.
    Testing::VirtualDisplay display;
    Window window{{"game", "A Game", "ui/icons#star"}, {.width = 640, .height = 480}};
    std::vector<std::string> heard;
    Subscription listening = Input::Current().Received().Subscribe(
        [this](const InputEvent& event) { std::visit([this](const auto& input) { Hear(input); }, event); });
};

TEST_F(WindowTest, MouseKeysAndTouchBecomeInput) {
    Input::Current().wantsText = true;
    SDL_SetClipboardText("pasted");
    Act("windowfocus --sync %1 mousemove --window %1 100 30 click 1 click 3 click 5 key --window 0 Escape a ctrl+v");
    PumpUntil([&] { return heard.size() >= 6; });
    // The pixel at 100, 30 is reported by its middle, with y pointing up: 480 - 30.5 = 449.5. The
    // click of button 3 leaves no entry, and button 5 arrives as the wheel.
    EXPECT_THAT(heard, ElementsAre("Down 100.5 449.5", "Up 100.5 449.5", "wheel -1", "Escape", "a", "pasted"));

    SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f}};
    SDL_PushEvent(&touch);
    // Touch positions are fractions of the window, measured from the top: 0.5 * 640 = 320 and (1 -
    // 0.25) * 480 = 360.
    PumpUntil([&] { return heard.back() == "Down 320 360"; });
}

TEST_F(WindowTest, AFrameIsDrawnOnlyWhenItDiffersOrTheWindowChanges) {
    Color color;
    // The colour is captured by reference, so changing it later changes the next frame.
    const auto overlay = Frame::AddOverlay([&](DrawList& list) { list.Fill({{0, 0}, {9, 9}}, {}, color); });
    EXPECT_TRUE(window.Show());
    EXPECT_FALSE(window.Show());
    color.r = 0;
    EXPECT_TRUE(window.Show());

    Act("windowsize --sync %1 800 500");
    PumpUntil([] { return Screen::Current().Size() == Vector2{800, 500}; });
    EXPECT_TRUE(window.Show());
    EXPECT_FALSE(window.Show());
}

TEST_F(WindowTest, TheApplicationHearsOfFocusAndPause) {
    // Empty until the first report, so the waits below need a real event and can't pass on a
    // starting value.
    std::optional<bool> hasFocus;
    std::vector<bool> pauses;
    const auto focus = Application::Current().focusChanged.Subscribe([&](bool value) { hasFocus = value; });
    const auto pause = Application::Current().pauseChanged.Subscribe([&](bool value) { pauses.push_back(value); });

    Act("windowfocus --sync %1");
    PumpUntil([&] { return hasFocus == true; });
    Act("windowunmap --sync %1");
    PumpUntil([&] { return window.IsMinimised() && hasFocus == false; });
    Act("windowmap --sync %1");
    PumpUntil([&] { return !window.IsMinimised(); });
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

} // namespace
} // namespace Engine

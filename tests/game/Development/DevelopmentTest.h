/*
 * Gets tests into the development tools the way a person would, by taps. `OpenMenu` launches the
 * game and has to come first, after the constructor has set the configuration. `Follow` waits for
 * the new scene, so its objects can be looked up right afterwards.
 */
#pragma once

#include "tests/support/Game/GameTest.h"

namespace Testing {

/// Plays an `Editor` build, whose development menu it reaches by taps.
class DevelopmentTest : public GameTest {
public:
    DevelopmentTest() { Configure(R"({"releaseType": "Editor"})"); }

    void OpenMenu() {
        Launch();
        Tap("environment.start");
        WaitForScene(Content::Keys::Home);
        Follow("wrench", Content::Keys::DevelopmentMenu);
    }

    void Follow(std::string_view button, std::string_view scene) {
        Tap(button);
        WaitForScene(scene);
    }

    void GoBackToMenu() { Follow("back", Content::Keys::DevelopmentMenu); }

    void Choose(std::string_view dropdown, std::string_view option) {
        Hand::Choose(See(dropdown).Get<Engine::UI::Dropdown>(), option);
    }
};

} // namespace Testing

#pragma once

#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "engine/Scene/Component.h"

/// Has the game run as fast as the screen refreshes.
class SetMaxFramerate final : public Engine::Component {
    void OnStart() override { Engine::Application::Current().targetFrameRate = Engine::Screen::Current().refreshRate; }
};

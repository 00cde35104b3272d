#pragma once

#include "engine/Device/Application.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Component.h"

/// Escape is also what a phone's back key sends.
class QuitApplicationByBackButton final : public Engine::Component {
    void OnUpdate() override {
        if (Engine::Input::Current().WentDown(Engine::Key::Escape))
            Engine::Application::Current().Quit();
    }
};

/*
 * Polls the input on each update and switches the first child on or off.
 */
#include "game/App/UI/Helpers/HelpPointer.h"

#include "engine/Input/Input.h"

void HelpPointer::OnCreated() {
    content = *Owner().Children().at(0);
    SetPlayerHasClicked(false);
}

void HelpPointer::OnUpdate() {
    const Engine::Input& input = Engine::Input::Current();
    if (input.PointerWentDown())
        SetPlayerHasClicked(true);
    // Tested after the pointer, so Q wins if both go down in one frame.
    if (input.WentDown(Engine::Key::Q))
        SetPlayerHasClicked(false);
}

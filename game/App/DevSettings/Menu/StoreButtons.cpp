/*
 * Carries out the menu's bulk changes to stored progress and settings. Both level buttons go
 * through one helper that differs only in the `Section` method it is given, and all of them return
 * a completed task, since the work is done within the call.
 */
#include "game/App/DevSettings/Menu/StoreButtons.h"

#include "engine/Device/Application.h"
#include "engine/Storage/KeyValueStore.h"
#include "game/App/State/Game.h"

namespace Ondrel::DevelopmentMenu {

using KeltorMath::Section;

namespace {

Task<> MarkEverySection(void (Section::*mark)()) {
    for (Section* section : MirrowfenGame::Game::Instance().State().Sections()) {
        std::invoke(mark, section);
        // The selected level is reset as well, because the marking has just changed which levels
        // are complete.
        section->ResetSelectedLevelToDefault();
    }
    return Task<>::Completed();
}

} // namespace

Task<> MarkAllLevelsAsCompleteButton::NavigateTo() {
    return MarkEverySection(&Section::MarkAllLevelsAsCompleted);
}

Task<> MarkAllLevelsAsIncompleteButton::NavigateTo() {
    return MarkEverySection(&Section::MarkAllLevelsAsIncompleted);
}

} // namespace Ondrel::DevelopmentMenu

namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode {

Task<> DeleteAllUserPreferencesButton::NavigateTo() {
    KeyValueStore& store = KeyValueStore::Current();
    store.DeleteAll();
    // Saved before quitting, so that the deletion does not depend on what happens during shutdown.
    store.Save();
    Application::Current().Quit();
    return Task<>::Completed();
}

} // namespace Ondrel::KeltorMath::App::DevSettings::Components::DevelopmentMode

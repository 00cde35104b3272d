#pragma once

#include "game/App/State/Game.h"

namespace Ondrel::KeltorMath {

/// What the level scene plays: the selected level of the selected section.
struct PlayedLevel {
    static PlayedLevel Current() {
        Section& section = *MirrowfenGame::Game::Instance().State().SelectedSection().Value();
        return {section, section.SelectedLevel().Value()};
    }

    GameMode Mode() const { return section.Config().levelsConfig->GetGameModeFor(level.Id()); }

    Section& section;
    Level level;
};

} // namespace Ondrel::KeltorMath

/*
 * Fits scene objects to the direction of writing and the digits in use. One component mirrors its
 * object a single time at the start, while the two others set one of two states on every update
 * and so follow changes without subscribing to them.
 */
#include "game/Localization/WritingSwitches.h"

#include "engine/Device/Application.h"
#include "engine/Localization/Writing.h"
#include "engine/Scene/Transform.h"
#include "game/App/State/Game.h"
#include "game/Localization/GameLocalizationState.h"

using Ondrel::MirrowfenGame::Game;

void RevertXScaleInRTLLocale::OnStart() {
    // Outside play the scale is left alone. A scale of (2, 1, 1) becomes (-2, 1, 1), and an x that
    // is already negative turns positive.
    if (Engine::Application::Current().isPlaying && ShouldRevert())
        GetTransform().SetLocalScale(GetTransform().LocalScale() * Engine::Vector3{-1, 1, 1});
}

bool RevertXScaleInRTLLocale::ShouldRevert() const {
    auto& localization = Game::Instance().Localization();
    if (whenToRevert == RevertXScaleOption::RTLLocales)
        return localization.IsRTLLanguage();
    return localization.NumbersFormat().Value() == Ondrel::MirrowfenGame::GameNumbersFormat::EastArabic;
}

auto NumbersFormatStateMachine::GetStateForMode(GameNumbersFormat numbersFormat) const -> State& {
    switch (numbersFormat) {
    case GameNumbersFormat::Normal: return *normalNumbersState;
    case GameNumbersFormat::EastArabic: return *eastArabicNumbersState;
    }
    // Reached only by a number that is neither member, which an enum can still hold after a cast.
    throw Engine::NotSupportedError("Unsupported '" + Engine::EnumName(numbersFormat) + "' numbers format");
}

void NumbersFormatStateMachine::OnUpdate() {
    SetupState(Game::Instance().Localization().NumbersFormat().Value());
}

void RTLLanguageStateMachine::OnUpdate() {
    // The engine is asked, as the dialogs of the start-up are shown before there is a game.
    SetupState(Engine::Writing::Current().IsRightToLeft());
}

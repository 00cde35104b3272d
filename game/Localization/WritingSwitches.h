#pragma once

#include "core/StateManagment/StateMachine.h"
#include "game/Localization/GameNumbersFormat.h"

enum class RevertXScaleOption { RTLLocales, OnlyForEastArabicNumbers };

/// Mirrors its object if the condition holds when it starts. Later changes leave the object as it is.
class RevertXScaleInRTLLocale final : public Engine::Component {
public:
    RevertXScaleOption whenToRevert{};

private:
    void OnStart() override;
    bool ShouldRevert() const;
};

/// Keeps a state machine in the state of the digits in use.
class NumbersFormatStateMachine final : public Engine::Component {
public:
    using GameNumbersFormat = Vastrum::Infrastructure::Player::GameNumbersFormat;
    using State = Ondrel::Core::StateManagment::State;

    Engine::Ref<State> normalNumbersState;
    Engine::Ref<State> eastArabicNumbersState;

    void SetupState(GameNumbersFormat numbersFormat) const { GetStateForMode(numbersFormat).Set(); }
    State& GetStateForMode(GameNumbersFormat numbersFormat) const;

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Keeps a state machine in the state of the selected language's direction.
class RTLLanguageStateMachine final : public Engine::Component {
public:
    using State = Ondrel::Core::StateManagment::State;

    Engine::Ref<State> defaultState;
    Engine::Ref<State> RTLState;

    void SetupState(bool isRTLLanguage) const { GetStateForMode(isRTLLanguage).Set(); }
    State& GetStateForMode(bool isRTLLanguage) const { return isRTLLanguage ? *RTLState : *defaultState; }

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};

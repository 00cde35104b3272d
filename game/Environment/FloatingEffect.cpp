/*
 * Moves the target up and down with a looping tween that sets only the height; x and z are read
 * afresh at each step, so sideways movement by others is kept.
 */
#include "game/Environment/FloatingEffect.h"

#include "engine/Animation/Tween.h"

void FloatingEffect::OnStart() {
    using namespace Engine;
    Transform& floating = *target;
    const auto get = [&floating] { return floating.Position().y; };
    const auto set = [&floating](float y) { floating.SetPosition({floating.Position().x, y, floating.Position().z}); };
    const Tween tween = Tween::To(floating, get, set, GetTransform().Position().y + height, speed);
    tween.SetEase(Ease::InOutSine).Loop(LoopType::Yoyo);
    Keep(Subscription([tween] { tween.Kill(); }));
}

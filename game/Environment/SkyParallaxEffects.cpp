/*
 * Shifts its object on each update by the camera's move times the coefficient: at 0.5, a camera
 * move of 4 gives 2. Without a main camera at the start, it never follows.
 */
#include "game/Environment/SkyParallaxEffects.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Graphics/Camera.h"

void SkyParallaxEffects::OnStart() {
    const Engine::Camera* mainCamera = Engine::Camera::Main();
    if (!mainCamera)
        return;
    camera = mainCamera->GetTransform();
    lastCameraPosition = camera->Position();
    Keep(Engine::FrameLoop::On(Engine::Phase::Update, [this] { Follow(); }));
}

void SkyParallaxEffects::Follow() {
    if (!camera || camera->Position() == lastCameraPosition)
        return;
    // `exchange` stores the new position while returning the old one, so no move is counted twice.
    const Engine::Vector3 move = camera->Position() - std::exchange(lastCameraPosition, camera->Position());
    GetTransform().SetPosition(GetTransform().Position() + move * followSpeedCoefficient);
}

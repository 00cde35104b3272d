#include "content/Field/FieldFit.h"

#include "engine/Device/Screen.h"

namespace Content {

namespace {

/// The landscape reaches a little beyond the view, so that a shaking camera finds no edge.
constexpr float Overscan = 1.03f;

/// How far inside the view's edge a grumkin sets out from the burrow.
constexpr float BurrowMouth = 2.6f;

/// In a window too narrow for this, the burrow leaves the view rather than cover the keeper.
constexpr float ShortestField = 8;

} // namespace

void FieldFit::OnUpdate() {
    if (Screen::Current().Size() != fittedScreen)
        Fit();
}

void FieldFit::Fit() {
    fittedScreen = Screen::Current().Size();
    camera->SetupForCurrentDeviceScreenType();
    burrow->SetupState();

    const float width = World::BackdropSize.y * Screen::Current().Aspect();
    const float left = -camera->playerCamera->framing.screenX * width;
    CenterLandscape(left, width);
    PlaceEntrance(std::max(left + width, ShortestField));
}

void FieldFit::CenterLandscape(float left, float width) const {
    const float stretch = std::max(width / World::BackdropSize.x, 1.0f);
    landscape->SetLocalPosition(Vector2{left + width / 2, 0});
    landscape->SetLocalScale({Overscan * stretch, Overscan, 1});
}

void FieldFit::PlaceEntrance(float right) const {
    burrow->GetTransform().SetLocalPosition(Vector2{right, 0});
    spawnPoint->SetLocalPosition(Vector2{burrow->Owner().IsActive() ? right - BurrowMouth : right, 0});
}

} // namespace Content

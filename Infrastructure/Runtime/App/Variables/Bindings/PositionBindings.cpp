/*
 * Carries positions between transforms and shared variables. Reading from a variable is driven by
 * its subscription, while writing to one relies on `WatchPosition`, which compares a transform's
 * position in every update and reports differences. All subscriptions start in `OnStart` and are
 * handed to `Keep`.
 */
#include "Infrastructure/Runtime/App/Variables/Bindings/PositionBindings.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Graphics/Camera.h"
#include "engine/UI/RectTransform.h"

namespace Vastrum::Infrastructure::App::Variables::Bindings {
namespace {

/// Calls back with the position at once, and then in each update that finds it changed, while the transform lives.
Subscription WatchPosition(Transform& transform, const std::function<void(Vector3)>& onChanged) {
    // Read before the callback runs: if the callback moves the transform, the first update still
    // sees a difference and reports it.
    const Vector3 first = transform.Position();
    onChanged(first);
    return FrameLoop::On(Phase::Update, [watched = Ref(transform), last = first, onChanged]() mutable {
        if (watched && watched->Position() != last) {
            last = watched->Position();
            onChanged(last);
        }
    });
}

} // namespace

void SynchronizePositionFromVariable::OnStart() {
    if (source)
        Keep(source->Subscribe([this](Vector3 position) { target->SetPosition(position); }));
}

void SynchronizePositionToVariable::OnStart() {
    Keep(WatchPosition(*target, [this](Vector3 position) { Required(variable).SetValue(position); }));
}

void SynchronizeUIPositionToVariable::OnStart() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // The layout is rebuilt before the position is read below, because the stored point is
    // computed once and would keep a place from before the layout.
    if (auto* rectangle = target->Owner().FindInParents<UI::RectTransform>())
        rectangle->RebuildLayout();
    initialCameraPosition = camera->GetTransform().Position();
    objectPosition = camera->ScreenToWorldPoint(target->Position());
    // Both fields must be set by now, since the callback runs at once, with no camera shift, and
    // writes `objectPosition` itself. If the camera later goes from x = 2 to x = 5, the written x
    // is 3 larger.
    Keep(WatchPosition(camera->GetTransform(), [this](Vector3 cameraPosition) {
        Required(variable).SetValue(objectPosition + (cameraPosition - initialCameraPosition));
    }));
}

} // namespace Vastrum::Infrastructure::App::Variables::Bindings

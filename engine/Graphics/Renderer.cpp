#include "engine/Graphics/Renderer.h"

#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Preparation.h"

namespace Engine {
namespace {

/// A scene is prepared before it is active, when the main camera is still that of the scene before it.
float ExpectedCameraSize(const SceneObject& object) {
    const auto* camera = object.Root().FindInChildren<Camera>(Include::Inactive);
    if (!camera)
        camera = Camera::Main();
    return camera ? camera->orthographicSize : Camera::DefaultSize;
}

} // namespace

Task<> Renderer::Prepare() {
    if (!IsRasterising())
        return Task<>::Completed();
    DrawList list;
    DrawRepertoire(list, Camera::ViewFrom({0, 0}, ExpectedCameraSize(Owner())));
    return Rasterise(std::move(list));
}

} // namespace Engine

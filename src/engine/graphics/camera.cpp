/*
 * Keeps the enabled cameras in the order they were enabled and views the world through the last;
 * when that one is disabled, the one before it takes over.
 */
#include "engine/graphics/camera.h"

#include "engine/layout/describe.h"

namespace asteron {
namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

DESCRIBE(Camera) {
    PROPERTIES(orthographicSize, background);
}

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

Transform Camera::WorldToCanvas() {
    const Ref<Camera> camera = Main();
    if (!camera) {
        return {};
    }
    const float zoom = Screen::kHalfHeight / camera->orthographicSize;
    // The position is scaled too, which puts the camera's own point at the canvas origin. An
    // `orthographicSize` of half `kHalfHeight` gives a zoom of 2.
    return Transform::Of(-camera->node->Position().Flat() * zoom, 0, {zoom, zoom});
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return camera == this; });
}

}  // namespace asteron

/*
 * Keeps enabled cameras in a world list and converts points between world units and screen pixels.
 * Enabling adds a camera to the list and disabling removes it; Main chooses from that list. Both
 * conversions take their scale and position from View, which keeps them exact opposites apart from
 * float rounding.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldList.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>

namespace engine {

// Covers destruction without an earlier OnDisable: the list hands out plain pointers, and a
// leftover one would dangle.
Camera::~Camera() {
    Unlist();
}

void Camera::OnEnable() {
    WorldList<Camera>::Add(*this, listSlot_);
}

void Camera::OnDisable() {
    Unlist();
}

void Camera::Unlist() {
    WorldList<Camera>::Remove(listSlot_);
}

WorldList<Camera>::View Camera::AllEnabled() {
    return WorldList<Camera>::Current();
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : AllEnabled()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // The comparison is strict, so among equal depths the camera listed first wins. A tagged
        // camera ends the search at once, whatever its depth.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

CameraView Camera::View(int width, int height) const {
    CameraView view;
    view.width = width;
    view.height = height;
    // The height spans twice the orthographic size: 1280 pixels at size 5 give 128 pixels per
    // unit. The lower bound prevents division by zero and a negative, mirrored scale.
    view.pixelsPerUnit = static_cast<float>(height) / (2 * std::max(orthographicSize, 1e-4f));
    view.position = transform().Position();
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    return view;
}

// Here y grows upwards, unlike in CameraView::ToPixels. With that scale and the camera at y 0,
// world y 1 lands at 128 + 640 = 768.
Vec3 Camera::WorldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const {
    const CameraView view = View(screenWidth, screenHeight);
    return {(world.x - view.position.x) * view.pixelsPerUnit + static_cast<float>(screenWidth) * 0.5f,
            (world.y - view.position.y) * view.pixelsPerUnit + static_cast<float>(screenHeight) * 0.5f,
            world.z - view.position.z};
}

// Undoes WorldToScreenPoint step by step; screen.z has to hold the distance from the camera, since
// the camera's z is added back to it.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen, int screenWidth, int screenHeight) const {
    const CameraView view = View(screenWidth, screenHeight);
    return {(screen.x - static_cast<float>(screenWidth) * 0.5f) / view.pixelsPerUnit + view.position.x,
            (screen.y - static_cast<float>(screenHeight) * 0.5f) / view.pixelsPerUnit + view.position.y,
            screen.z + view.position.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenPoint(world, Screen::Width(), Screen::Height());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ScreenToWorldPoint(screen, Screen::Width(), Screen::Height());
}

void Camera::Register() {
    TypeBuilder<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor);
}

} // namespace engine

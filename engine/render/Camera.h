#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WorldList.h"
#include "engine/render/CameraView.h"

#include <vector>

namespace engine {

// An orthographic view of the world. One world unit is 100 reference pixels.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5; // half the visible height, in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // The camera that draws the world: the enabled one tagged "MainCamera", else the enabled
    // one with the highest depth; null when no camera is enabled.
    static Camera* Main();
    static WorldList<Camera>::View AllEnabled();

    // Screen points are in pixels from the bottom-left corner; z is the distance from the camera.
    Vec3 WorldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const;
    Vec3 ScreenToWorldPoint(Vec3 screen, int screenWidth, int screenHeight) const;
    // The same on the current Screen size.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // The mapping this camera gives an output of the size.
    CameraView View(int width, int height) const;

    static void Register();

private:
    void Unlist();
    WorldListSlot listSlot_;
};

} // namespace engine

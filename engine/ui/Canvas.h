#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldList.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI rectangles that draws as one layer. A root canvas in a screen space
// mode covers the screen: its rectangle is the screen divided by the scale factor, placed in
// front of its camera (or, without one, in screen pixels). Canvases draw after the world,
// by sorting layer value, then sorting order; nested canvases join their parent's layer unless
// they override the sorting.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Canvas units per screen pixel's worth of UI; the canvas scaler writes it.
    float scaleFactor = 1;

    ~Canvas() override;
    void Awake() override { UpdateRootRect(); }
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // A root canvas, or a nested one that overrides the sorting, draws as its own layer.
    bool DrawsOwnLayer() const { return isRootCanvas() || overrideSorting; }
    int sortingLayerValue() const;
    // The camera through which screen points reach this canvas; null in overlay mode (and in
    // camera mode without a camera), where canvas space at the root is screen pixels.
    Camera* EventCamera() const;

    // Fits a root screen-space canvas's rectangle and placement to the screen.
    void UpdateRootRect();

    // Enabled canvases in the order they were enabled.
    static WorldList<Canvas>::View AllEnabled();

private:
    void Unlist();
    WorldListSlot listSlot_;
};

} // namespace engine

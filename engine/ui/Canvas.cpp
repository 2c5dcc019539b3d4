/*
 * Lists enabled canvases in one shared world list and fits root screen-space canvases to the
 * screen. Enabling lists the canvas and then fits its rectangle; disabling and destruction unlist
 * it through the same slot. Root lookups walk the parent objects on each call, so they follow the
 * current hierarchy. UpdateRootRect relies on them and on EventCamera to choose between world
 * units and screen pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldList.h"
#include "engine/platform/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Canvas::~Canvas() {
    Unlist();
}

void Canvas::OnEnable() {
    // Leaves any earlier listing first, so that one slot never has to stand for two entries.
    Unlist();
    WorldList<Canvas>::Add(*this, listSlot_);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    Unlist();
}

void Canvas::Unlist() {
    WorldList<Canvas>::Remove(listSlot_);
}

WorldList<Canvas>::View Canvas::AllEnabled() {
    return WorldList<Canvas>::Current();
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().Parent();
    // Asks from the parent upwards, so that this canvas cannot find itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Keeps walking after a hit: the last canvas found is the outermost one.
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::sortingLayerValue() const {
    return SortingLayers::ValueOf(sortingLayerName);
}

Camera* Canvas::EventCamera() const {
    switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return worldCamera.Get();
    case RenderMode::WorldSpace:
        return worldCamera ? worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = ComponentCast<RectTransform>(&transform());
    if (!rt) return;
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    const float scale = scaleFactor > 0 ? scaleFactor : 1;
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    // At 1920x1080 and scale 2 the rectangle is 960x540 canvas units; the overlay branch's local
    // scale of 2 brings it back to full screen pixels.
    rt->sizeDelta = {width / scale, height / scale};
    rt->localEulerAngles = {};
    if (const Camera* camera = EventCamera()) {
        const CameraView view = camera->View(Screen::Width(), Screen::Height());
        // With scale 2 and 100 pixels per unit, a canvas unit spans 0.02 world units, so 960 of
        // them cover 19.2, or 1920 pixels.
        const float unitsPerCanvasUnit = scale / view.pixelsPerUnit;
        rt->anchoredPosition = {view.position.x, view.position.y};
        rt->localPosition.z = view.position.z + planeDistance;
        rt->localScale = {unitsPerCanvasUnit, unitsPerCanvasUnit, unitsPerCanvasUnit};
    } else {
        rt->anchoredPosition = {width * 0.5f, height * 0.5f};
        rt->localPosition.z = 0;
        rt->localScale = {scale, scale, scale};
    }
    rt->Sync();
}

} // namespace engine

#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels from the bottom-left corner of the screen) and UI
// rectangles. Without a camera, screen points are taken as world points (an overlay canvas).
class RectTransformUtility {
public:
    static Vec3 ScreenPointToWorld(Vec2 screenPoint, const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    // The point in the rectangle's local space (pivot at the origin). False when the point
    // cannot reach the rectangle's plane (never for orthographic views of flat canvases).
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec3& worldPoint);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint, const Camera* camera);
};

} // namespace engine

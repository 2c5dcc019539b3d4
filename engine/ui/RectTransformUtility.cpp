/*
 * Converts points between screen, world and rectangle space. The rectangle tests build on one
 * another: screen to world, world to local, then back to world or into a containment check. They
 * sync the rectangle and its ancestors first, so a query can update localPosition along that
 * chain.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec3 RectTransformUtility::ScreenPointToWorld(Vec2 screenPoint, const Camera* camera) {
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    return camera->ScreenToWorldPoint(Vec3{screenPoint.x, screenPoint.y, 0});
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    if (!camera) return {world.x, world.y};
    const Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
    rect.SyncWithAncestors();
    const Vec3 local = rect.InverseTransformPoint(ScreenPointToWorld(screenPoint, camera));
    // On infinite or NaN coordinates the output is left untouched, so callers must check the
    // result before using it.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3& worldPoint) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Setting local z to 0 puts the result on the rectangle's plane.
    worldPoint = rect.TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    // The conversion must run first, as it fills the local point and syncs the rectangle. Points
    // exactly on an edge count as inside.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

} // namespace engine

/*
 * Computes UI rectangles from their anchors, pivot, position and size delta, and keeps
 * localPosition in step. Sizes are worked out through the parent chain on each call, so a parent's
 * resize shows at once in a child's rect, but the child's localPosition follows only at its next
 * Apply. Setters that keep or build on the current position call Sync first, to take in a direct
 * localPosition write; those that replace the position outright go straight to Apply.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vec2 Multiply(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
} // namespace

RectTransform* RectTransform::ParentRectTransform() const {
    return ComponentCast<RectTransform>(Parent());
}

UiRect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->rect() : UiRect{};
}

UiRect RectTransform::rect() const {
    const UiRect parent = ParentRect();
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 220.
    const float width = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Vec2 RectTransform::AnchorReference() const {
    const UiRect parent = ParentRect();
    const Vec2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                      anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition - Multiply(sizeDelta, pivot);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition + Multiply(sizeDelta, Vec2{1 - pivot.x, 1 - pivot.y});
}

void RectTransform::SetOffsetMin(Vec2 value) {
    Sync();
    const Vec2 offset = value - offsetMin();
    sizeDelta = sizeDelta - offset;
    // The upper-right corner must stay put, so the pivot moves by only part of the offset: with
    // pivot 0.5, moving the corner by 10 takes 10 off the size and moves the pivot by 5.
    anchoredPosition = anchoredPosition + Multiply(offset, Vec2{1 - pivot.x, 1 - pivot.y});
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Sync();
    const Vec2 offset = value - offsetMax();
    sizeDelta = sizeDelta + offset;
    anchoredPosition = anchoredPosition + Multiply(offset, pivot);
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Sync();
    sizeDelta = value;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Sync();
    const UiRect parent = ParentRect();
    if (axis == 0)
        sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
    Apply();
}

void RectTransform::SetRectInParent(UiRect local) {
    const UiRect parent = ParentRect();
    sizeDelta = {local.width - parent.width * (anchorMax.x - anchorMin.x),
                 local.height - parent.height * (anchorMax.y - anchorMin.y)};
    const Vec2 pivotPoint{local.x + local.width * pivot.x, local.y + local.height * pivot.y};
    anchoredPosition = pivotPoint - AnchorReference();
    Apply();
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const UiRect r = rect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.xMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
    SyncWithAncestors();
    std::array<Vec3, 4> corners = GetLocalCorners();
    for (Vec3& c : corners)
        c = TransformPoint(c);
    return corners;
}

void RectTransform::Sync() {
    // After a parent's resize the local position still equals the applied one, so the anchored
    // position is kept and Apply moves the rectangle to the new reference point.
    const Vec2 local{localPosition.x, localPosition.y};
    // A direct localPosition write wins only when the anchored position was left alone.
    if (anchoredPosition == appliedAnchored_ && !(local == appliedLocal_))
        anchoredPosition = local - AnchorReference();
    Apply();
}

void RectTransform::SyncWithAncestors() {
    // The climb ends at the first parent that is not a RectTransform; rectangles above that one
    // are not synced.
    if (RectTransform* parent = ParentRectTransform()) parent->SyncWithAncestors();
    Sync();
}

void RectTransform::Apply() {
    const Vec2 local = AnchorReference() + anchoredPosition;
    localPosition.x = local.x;
    localPosition.y = local.y;
    // Both values are remembered so that the next Sync can tell which side was changed since.
    appliedAnchored_ = anchoredPosition;
    appliedLocal_ = local;
}

} // namespace engine

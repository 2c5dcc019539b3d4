#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <array>

namespace engine {

// An axis-aligned rectangle: x and y are its lower-left corner.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const UiRect&, const UiRect&) = default;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

// A UI rectangle placed inside its parent's rectangle by anchors (fractions of the parent),
// a pivot (fraction of itself), an anchored position (pivot relative to the anchor reference
// point) and a size delta (size beyond the anchors' span).
//
// The rectangle fields are authoritative; the Transform's localPosition follows from them. A
// localPosition written directly by code (a drag moving a view) is folded back into the anchored
// position at the next sync, so both ways of moving a rectangle work.
class RectTransform : public Transform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // The rectangle in its own local space (pivot at the origin).
    UiRect rect() const;
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    // Resizes along one axis (0 = x, 1 = y) to `size` whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Places the rectangle with its anchors and pivot unchanged so that its rect is `local`
    // in the parent's rectangle space (pivot-relative coordinates of the parent).
    void SetRectInParent(UiRect local);

    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vec3, 4> GetWorldCorners();
    std::array<Vec3, 4> GetLocalCorners() const;

    // The parent's rectangle, or an empty one at the origin when the parent is no UI rectangle.
    UiRect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // Brings localPosition in line with the rectangle fields (or the fields in line with a
    // localPosition written by code). SyncWithAncestors also does every ancestor first.
    void Sync();
    void SyncWithAncestors();

private:
    Vec2 AnchorReference() const;
    void Apply();
    Vec2 appliedAnchored_{};
    Vec2 appliedLocal_{};
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Camera;

enum class MovementType { Unrestricted, Elastic, Clamped };
enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender };

// A viewport onto a larger content rectangle that scrolls along the enabled axes: dragged,
// gliding on with inertia after release, springing back (elastic) or stopping (clamped) at
// the edges, and kept in step with its scrollbars both ways. The content is expected to be a
// child of the viewport (or of the scroll view when there is no viewport). The UI draws and
// hit-tests the view rectangle's subtree only inside that rectangle.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // the fraction of speed left after one second
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void SetHorizontalScrollbar(Ref<Scrollbar> scrollbar);
    // The viewport, or the scroll view's own rectangle when it has none.
    RectTransform* ViewRect() const;
    void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);

    // The camera through which this scroll view's canvas sees screen points (null: overlay).
    const Camera* EventCamera() const;
    // Pointer drags, in screen pixels through the canvas's event camera (none for overlay).
    virtual void OnBeginDrag(Vec2 screenPoint, const Camera* camera);
    virtual void OnDrag(Vec2 screenPoint, const Camera* camera);
    virtual void OnEndDrag();
    // A wheel or trackpad step in scroll units (y up).
    virtual void OnScroll(Vec2 scrollDelta);
    // The UI pass calls it after laying out; PostLayout refreshes bounds and scrollbars.
    virtual void Rebuild(CanvasUpdate phase);

    void OnEnable() override;
    void OnDisable() override;
    // Elasticity, inertia and scrollbar sync, once a frame.
    void LateUpdate() override;

protected:
    void SetContentAnchoredPosition(Vec2 position);
    void UpdateBounds();
    void UpdateScrollbars(Vec2 offset);

private:
    struct Bounds {
        Vec2 min{}, max{};
        Vec2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    void SetNormalizedPosition(float value, int axis);
    float NormalizedAlong(int axis);
    Vec2 CalculateOffset(Vec2 delta) const;
    Bounds ContentBoundsInView() const;
    void UpdatePrevData();
    void ListenToScrollbars(bool listen);

    Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vec2 velocity_{};
    Vec2 pointerStartLocal_{};
    Vec2 contentStartPosition_{};
    Vec2 prevPosition_{};
    bool dragging_ = false;
};

} // namespace engine

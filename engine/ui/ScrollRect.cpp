/*
 * Scrolls a content rectangle behind a view by drag, wheel, scrollbar or code. UpdateBounds
 * measures both in the view's local space, and the offset and normalized-position calculations
 * rely on those cached bounds, so it has to run after anything moves or resizes. Drag and wheel
 * input set the content position directly; LateUpdate then adds spring-back and inertia, measures
 * drag speed, and updates the scrollbars and listeners when something changed.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged past an edge follows the finger: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size allows no stretch, which also avoids a division by zero.
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result approaches but does not reach the view size: 100 past the edge of a 400 view
    // gives about 48.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // This polynomial approximates exp(-x), which keeps the spring stable on long frames.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // An output that has passed the target is pinned to it and the speed cleared, so the spring
    // does not swing through.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

} // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return ComponentCast<RectTransform>(&transform());
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    // The box starts inside out so that the first corner sets both limits. Taking all four corners
    // gives an enclosing box even for rotated content.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec3& corner : c->GetWorldCorners()) {
        const Vec3 p = view->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    if (!view) return;
    view->SyncWithAncestors();
    const UiRect r = view->rect();
    viewBounds_ = {{r.x, r.y}, {r.xMax(), r.yMax()}};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    contentBounds_ = ContentBoundsInView();
    // Content smaller than the view counts as view-sized, growing away from its pivot, so
    // that it rests where its pivot says.
    Vec2 size = contentBounds_.size();
    Vec2 center = (contentBounds_.min + contentBounds_.max) * 0.5f;
    const Vec2 excess = viewBounds_.size() - size;
    const Vec2 pivot = content->pivot;
    for (int axis = 0; axis < 2; ++axis)
        if (Along(excess, axis) > 0) {
            // For a view 300 tall, content 100 tall and pivot y 1, the excess is 200 and the
            // center moves down by 100: the top edge stays and the box grows downwards.
            Along(center, axis) -= Along(excess, axis) * (Along(pivot, axis) - 0.5f);
            Along(size, axis) = Along(viewBounds_.size(), axis);
        }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that closes a gap between content and view once the content has moved by
// delta. If the view starts at x 0 and the moved content at 20, the result is -20. UpdateBounds
// makes the content at least view-sized, so an axis does not have a gap at both ends.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - min.x, maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = viewBounds_.min.y - min.y, maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    c->Sync();
    // A locked axis keeps its present position, whatever the caller computed for it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

float ScrollRect::NormalizedAlong(int axis) {
    UpdateBounds();
    const float contentSize = Along(contentBounds_.size(), axis), viewSize = Along(viewBounds_.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is simply one end or the
    // other.
    if (contentSize - viewSize <= 0.0001f)
        return Along(viewBounds_.min, axis) > Along(contentBounds_.min, axis) ? 1.0f : 0.0f;
    // Zero shows the left or lower end of the content, one the right or upper end. A view starting
    // at 0 and 300 long, over content from -100 to 500, gives 100 / 300, about 0.33.
    return (Along(viewBounds_.min, axis) - Along(contentBounds_.min, axis)) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedAlong(0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedAlong(1);
}
Vec2 ScrollRect::normalizedPosition() {
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c || std::isnan(value)) return;
    UpdateBounds();
    const float hidden = Along(contentBounds_.size(), axis) - Along(viewBounds_.size(), axis);
    // This inverts NormalizedAlong: with 300 hidden, a value of 1 puts the content's minimum 300
    // below the view's. The value is not clamped, so one outside 0 to 1 moves the content past its
    // edge.
    const float wantedMin = Along(viewBounds_.min, axis) - value * hidden;
    c->Sync();
    Vec2 position = c->anchoredPosition;
    const float target = Along(position, axis) + wantedMin - Along(contentBounds_.min, axis);
    if (std::abs(Along(position, axis) - target) <= 0.01f) return;
    Along(position, axis) = target;
    c->SetAnchoredPosition(position);
    // Without this, leftover inertia would carry the content away from the position just set.
    Along(velocity_, axis) = 0;
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(Vec2 screenPoint, const Camera* camera) {
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !view || !content) return;
    UpdateBounds();
    // The pointer is kept in the view's space because the content itself moves during the drag.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screenPoint, camera,
                                                                  pointerStartLocal_))
        return;
    content->Sync();
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(Vec2 screenPoint, const Camera* camera) {
    RectTransform* view = ViewRect();
    if (!dragging_ || !IsActiveAndEnabled() || !view || !content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screenPoint, camera, local)) return;
    UpdateBounds();
    // Working from the start of the drag, not from the last event, keeps the content under the
    // finger after it has been held at an edge.
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position = position + offset;
    // The offset has already pulled the content back to its edge; elastic movement now gives part
    // of the stretch back. A drag 100 past the edge of a 400 view leaves the content about 48 past
    // it.
    if (movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0)
                Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewBounds_.size(), axis));
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag() {
    dragging_ = false;
}

void ScrollRect::OnScroll(Vec2 scrollDelta) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // A positive y delta moves the content down, revealing what lies above.
    Vec2 delta{scrollDelta.x, -scrollDelta.y};
    // A single-axis view scrolls by whichever wheel axis moved more.
    if (vertical && !horizontal) delta = {0, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
    if (horizontal && !vertical) delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0};
    content->Sync();
    Vec2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may pass the edge here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::Rebuild(CanvasUpdate phase) {
    if (phase != CanvasUpdate::PostLayout) return;
    UpdateBounds();
    UpdateScrollbars({});
    // Changes recorded here are not reported again through onValueChanged by the next LateUpdate.
    UpdatePrevData();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    c->Sync();
    // During a drag the pointer alone sets the position; otherwise this runs only while there is a
    // gap to close or speed left.
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                float speed = Along(velocity_, axis);
                Along(position, axis) =
                    SmoothDamp(Along(position, axis), Along(position, axis) + Along(offset, axis), speed,
                               elasticity, dt);
                Along(velocity_, axis) = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The rate is the fraction of speed kept after one second, whatever the frame
                // length: a rate of 0.25 over half a second leaves half. Speeds below 1 are then
                // cut to zero so that the glide ends.
                Along(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::abs(Along(velocity_, axis)) < 1) Along(velocity_, axis) = 0;
                Along(position, axis) += Along(velocity_, axis) * dt;
            } else {
                Along(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide may have opened a new gap, so the offset is computed again for the
            // position about to be set.
            offset = CalculateOffset(position - c->anchoredPosition);
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // The previous position must still be the last recorded one here, so UpdatePrevData comes
        // later. Blending evens out jerky input: a frame of 0.02 seconds moves the velocity a
        // fifth of the way to the measured one.
        const Vec2 measured = (c->anchoredPosition - prevPosition_) * (1 / dt);
        const float blend = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (measured - velocity_) * blend;
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition == prevPosition_)) {
        UpdateScrollbars(offset);
        // Listeners run before the state is recorded, so content moved by a listener does not set
        // off another notification next frame.
        onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

void ScrollRect::UpdateScrollbars(Vec2 offset) {
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        const float size = contentBounds_.size().x;
        // Stretching past an edge shrinks the handle: a view of 300 over content of 600 gives 0.5,
        // but 0.4 with an offset of 60.
        bar->SetSize(size > 0 ? (viewBounds_.size().x - std::abs(offset.x)) / size : 1);
        // The bar's onValueChanged leads back into this view, so the value is set without
        // notifying.
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        const float size = contentBounds_.size().y;
        bar->SetSize(size > 0 ? (viewBounds_.size().y - std::abs(offset.y)) / size : 1);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::ListenToScrollbars(bool listen) {
    const auto onHorizontal =
        UiEvent<float>::Listener::Bind<&ScrollRect::SetHorizontalNormalizedPosition>(this);
    const auto onVertical = UiEvent<float>::Listener::Bind<&ScrollRect::SetVerticalNormalizedPosition>(this);
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // Removing before adding keeps a single registration when this is called repeatedly.
        bar->onValueChanged.RemoveListener(onHorizontal);
        if (listen) bar->onValueChanged.AddListener(onHorizontal);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->onValueChanged.RemoveListener(onVertical);
        if (listen) bar->onValueChanged.AddListener(onVertical);
    }
}

void ScrollRect::SetHorizontalScrollbar(Ref<Scrollbar> scrollbar) {
    // The old bar must be unhooked before the reference changes, or it would go on scrolling this
    // view. While disabled nothing is hooked up, as OnEnable does that.
    ListenToScrollbars(false);
    horizontalScrollbar = std::move(scrollbar);
    if (IsActiveAndEnabled()) ListenToScrollbars(true);
}

void ScrollRect::SetVerticalScrollbar(Ref<Scrollbar> scrollbar) {
    ListenToScrollbars(false);
    verticalScrollbar = std::move(scrollbar);
    if (IsActiveAndEnabled()) ListenToScrollbars(true);
}

void ScrollRect::OnEnable() {
    ListenToScrollbars(true);
    UpdateBounds();
    UpdateScrollbars({});
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    ListenToScrollbars(false);
    // Clearing the speed and the drag keeps a re-enabled view from resuming an old movement.
    velocity_ = {};
    dragging_ = false;
}

const Camera* ScrollRect::EventCamera() const {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    // Without a canvas the camera is null, and the conversions then take screen points as world
    // points.
    return canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
}

} // namespace engine

/*
 * Turns a scroll view into pages, one for each child of the content. A drag moves the content
 * through ScrollRect; its end goes through DecideTurn and ApplyTurn to GotoPage, which sets the
 * target m_end, and LateUpdate then glides there. m_drag decides whether ScrollRect or the glide
 * moves the content, and _enableUpdate tells whether a glide is pending. m_totalPage is the index
 * of the last page, not a count. Init must run before paging, since it sets that index and
 * connects the indicator.
 */
#include "framework/ui/TLPageView.h"

#include "framework/ui/TLPageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace {

float Along(engine::Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

bool IsPrimaryButton(const engine::PointerEventData& eventData) {
    return eventData.button == engine::InputButton::Left;
}

bool SeveralTouchesDown() {
    return engine::Input::TouchCount() > 1;
}

} // namespace

TLPageView& TLPageView::Init(std::int32_t page) {
    if (engine::RectTransform* c = content.Get()) {
        // Horizontal wins when both directions are on, as it does wherever an axis is chosen
        // below.
        if (horizontal)
            c->pivot = {0, 0.5f};
        else if (vertical)
            c->pivot = {0.5f, 1};
    }
    // Three children give 2, and no children give -1.
    m_totalPage = PageCount() - 1;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    m_currentPage = std::clamp(page, 0, std::max(0, m_totalPage));
    // Without pages there is nothing to snap to: the content stays where it is.
    m_end = m_totalPage >= 0 ? SnapPosition(m_currentPage) : ContentPosition();
    SetContentAnchoredPosition(m_end);
    if (TLPageIndicator* indicator = pageIndicator.Get()) {
        indicator->SetIPage(this);
        // Adding one turns the last index back into a count, so a view without pages asks for 0
        // dots. The dots must exist before ShowPage can light one.
        indicator->Build(m_totalPage + 1);
        indicator->ShowPage(m_currentPage);
    }
    return *this;
}

void TLPageView::GotoPage(std::int32_t pageIndex, bool anim) {
    // Happens even if the page stays the same: the end of a drag in progress is then ignored.
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    // A page that does not exist has no snap position; dots left over from an earlier
    // content must not be able to ask for one.
    if (pageIndex < 0 || pageIndex > m_totalPage) return;
    // Page and target are set before onPageChange, so its listeners already see the new page.
    m_currentPage = pageIndex;
    m_end = SnapPosition(pageIndex);
    _enableUpdate = true;
    onPageChange.Invoke();
    if (TLPageIndicator* indicator = pageIndicator.Get()) indicator->ShowPage(m_currentPage);
    // A jump raises no onScrollOver, because that comes from GlideStep alone.
    if (!anim) {
        _enableUpdate = false;
        SetContentAnchoredPosition(m_end);
    }
}

void TLPageView::NextPage() {
    if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void TLPageView::PrevPage() {
    if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

void TLPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    // A refused begin leaves m_drag false, so the matching end is ignored as well.
    if (SeveralTouchesDown() || !HasRaycastGraphic() || !IsPrimaryButton(eventData)) return;
    m_drag = true;
    // The glide is armed now but waits, since LateUpdate prefers the drag while m_drag is set.
    _enableUpdate = true;
    m_isIn = true;
    // Position and time are the baselines from which DecideTurn measures the gesture.
    m_contentPos = ContentPosition();
    m_dragTime = engine::Time::UnscaledTime();
    ScrollRect::OnBeginDrag(eventData.position, EventCamera());
}

void TLPageView::OnDrag(engine::PointerEventData& eventData) {
    if (SeveralTouchesDown()) return;
    if (!dragEnableOutSide && !m_isIn) return;
    // A copy is kept so that losing focus can end the drag at its last known position.
    m_dragEventData = eventData;
    if (HasRaycastGraphic()) ScrollRect::OnDrag(eventData.position, EventCamera());
}

void TLPageView::OnEndDrag(engine::PointerEventData& eventData) {
    if (!HasRaycastGraphic() || !IsPrimaryButton(eventData) || !m_drag) return;
    m_drag = false;
    ScrollRect::OnEndDrag();
    // Without a turn the glide started at the begin drag brings the current page back.
    ApplyTurn(DecideTurn(eventData));
}

// Tries two tests in turn. A quick flick is judged by how far the pointer went from its press
// point; a slower drag is judged by how far the content moved against half the view.
TLPageView::Turn TLPageView::DecideTurn(const engine::PointerEventData& eventData) const {
    if (!horizontal && !vertical) return Turn::None;
    const int axis = horizontal ? 0 : 1;
    // Right and down are backwards for a horizontal and a vertical view alike.
    const Turn positive = horizontal ? Turn::Prev : Turn::Next;
    const Turn negative = horizontal ? Turn::Next : Turn::Prev;

    const float travel = Along(eventData.position, axis) - Along(eventData.pressPosition, axis);
    const float elapsed = engine::Time::UnscaledTime() - m_dragTime;
    // A gesture that passes this test is settled by direction and does not reach the half-view
    // test.
    if (std::abs(travel) > kFlickPixels && elapsed < kFlickSeconds) {
        if (travel >= 0.5f) return positive;
        if (travel <= -0.5f) return negative;
        return Turn::None;
    }

    // In a horizontal view 600 wide, half is 300: content dragged from 0 to -350 turns to the next
    // page, while -200 or exactly -300 turns nothing.
    const float moved = Along(ContentPosition(), axis) - Along(m_contentPos, axis);
    const engine::RectTransform* view = ViewRect();
    // The view's own size: a viewport stretched over its parent has a size delta of zero.
    const float half = view ? Along(engine::Vec2{view->rect().width, view->rect().height}, axis) * 0.5f : 0;
    if (moved > half) return positive;
    if (moved < -half) return negative;
    return Turn::None;
}

// At either end of the pages the turn is dropped, and the pending glide returns the content to the
// current page.
void TLPageView::ApplyTurn(Turn turn) {
    if (turn == Turn::Prev && m_currentPage > 0) GotoPage(m_currentPage - 1, true);
    if (turn == Turn::Next && m_currentPage < m_totalPage) GotoPage(m_currentPage + 1, true);
}

void TLPageView::OnApplicationFocus(bool focused) {
    if (focused) return;
    // Unless dragEnableOutSide is set, further drag events are ignored until a new drag begins.
    m_isIn = false;
    // A drag cut short by leaving the application still snaps to a page.
    if (m_dragEventData) {
        // OnEndDrag takes a reference it may change, hence the copy. An event left from an earlier
        // drag has no effect, because m_drag is then false.
        engine::PointerEventData last = *m_dragEventData;
        OnEndDrag(last);
    }
}

void TLPageView::Rebuild(engine::CanvasUpdate phase) {
    // Snap positions are read from the children, so Init has to wait until layout has placed them.
    if (phase != engine::CanvasUpdate::PostLayout) return;
    ScrollRect::Rebuild(phase);
    if (!autoInit) return;
    // Cleared before Init so that later rebuilds do not throw the view back to page 0.
    autoInit = false;
    Init(0);
}

void TLPageView::LateUpdate() {
    // Elasticity and inertia only while the finger is down; after release the glide owns the
    // content.
    if (m_drag) {
        ScrollRect::LateUpdate();
        return;
    }
    if (_enableUpdate) GlideStep();
}

void TLPageView::GlideStep() {
    if (!content) return;
    const engine::Vec2 position = ContentPosition();
    const int axis = horizontal ? 0 : 1;
    // Only the paging axis decides when the glide is over; the final assignment then sets both.
    if (std::abs(Along(position, axis) - Along(m_end, axis)) > 1) {
        // Each call covers a share of what is left: from 0 to -100 with pageDamp 0.1 gives -10,
        // then -19. The steps shrink, so the last unit is closed by a jump.
        SetContentAnchoredPosition(position + (m_end - position) * pageDamp);
        return;
    }
    SetContentAnchoredPosition(m_end);
    // Cleared before the event, so a listener can start a new glide by calling GotoPage.
    _enableUpdate = false;
    onScrollOver.Invoke();
}

void TLPageView::OnDisable() {
    ScrollRect::OnDisable();
    // No end drag reaches a disabled view; without this it would wait for one forever and
    // never glide again once re-enabled.
    m_drag = false;
}

bool TLPageView::HasRaycastGraphic() const {
    const auto* graphic = gameObject().GetComponent<engine::Graphic>();
    return graphic && graphic->raycastTarget;
}

const engine::Camera* TLPageView::EventCamera() const {
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return nullptr;
    // The root canvas's camera is preferred over that of a nested canvas.
    engine::Canvas* root = canvas->rootCanvas();
    return root ? root->EventCamera() : canvas->EventCamera();
}

engine::Vec2 TLPageView::ContentPosition() const {
    engine::RectTransform* c = content.Get();
    if (!c) return {};
    c->Sync();
    return c->anchoredPosition;
}

std::int32_t TLPageView::PageCount() const {
    const engine::RectTransform* c = content.Get();
    return c ? static_cast<std::int32_t>(c->gameObject().Children().size()) : 0;
}

engine::Vec2 TLPageView::SnapPosition(std::int32_t page) const {
    const engine::RectTransform* c = content.Get();
    // An invalid page yields the current position, so using the result moves nothing.
    if (!c || page < 0 || page >= PageCount()) return ContentPosition();
    engine::Transform& child = c->gameObject().Children()[static_cast<std::size_t>(page)]->transform();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&child)) {
        rect->Sync();
        // Negated because the content moves against the page: a page at x 600 shows when the
        // content is at -600.
        return engine::Vec2{} - rect->anchoredPosition;
    }
    // A child without a UI rectangle is placed by its plain local position.
    return {-child.localPosition.x, -child.localPosition.y};
}

void TLPageView::Register() {
    engine::TypeBuilder<TLPageView>("TLPageView", "ScrollRect")
        .Field("pageIndicator", &TLPageView::pageIndicator)
        .Field("pageDamp", &TLPageView::pageDamp)
        .Field("dragEnableOutSide", &TLPageView::dragEnableOutSide)
        .Field("autoInit", &TLPageView::autoInit)
        .Field("onScrollOver", &TLPageView::onScrollOver)
        .Field("onPageChange", &TLPageView::onPageChange)
        .Method("NextPage", &TLPageView::NextPage)
        .Method("PrevPage", &TLPageView::PrevPage)
        .Method("ShowPage", &TLPageView::ShowPage);
}

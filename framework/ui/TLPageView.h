#pragma once

#include "framework/ui/ITLPage.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <optional>

class TLPageIndicator;

// A scroll view that shows one page of its content at a time: each direct child of the content
// is a page. A quick flick or a drag over half the view turns the page; anything less glides
// back. The glide is frame-based and there is no inertia after release.
class TLPageView : public engine::ScrollRect,
                   public ITLPage,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IScrollHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    static constexpr float kFlickPixels = 50;
    static constexpr float kFlickSeconds = 0.2f;

    engine::Ref<TLPageIndicator> pageIndicator;
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    bool autoInit = true;
    engine::UiEvent<> onScrollOver;
    engine::UiEvent<> onPageChange;

    std::int32_t totalPage() const { return m_totalPage; }
    std::int32_t currentPage() const { return m_currentPage; }
    bool IsGliding() const { return _enableUpdate; }
    bool IsPageDragging() const { return m_drag; }

    // Counts the pages, opens `page` (clamped to the pages there are) at once and builds the dots.
    TLPageView& Init(std::int32_t page);
    void GotoPage(std::int32_t pageIndex, bool anim);
    void ShowPage(int index) override { GotoPage(index, true); }
    void NextPage();
    void PrevPage();
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }

    // The scroll view's own drag steps stay callable beside the handler ones.
    using engine::ScrollRect::OnBeginDrag;
    using engine::ScrollRect::OnDrag;
    using engine::ScrollRect::OnEndDrag;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData&) override {}
    void OnScroll(engine::Vec2) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override { OnEndDrag(eventData); }
    void OnPointerExit(engine::PointerEventData&) override { m_isIn = false; }
    void OnApplicationFocus(bool focused) override;

    void Rebuild(engine::CanvasUpdate phase) override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Register();

private:
    enum class Turn { None, Prev, Next };

    bool HasRaycastGraphic() const;
    const engine::Camera* EventCamera() const;
    engine::Vec2 ContentPosition() const;
    engine::Vec2 SnapPosition(std::int32_t page) const;
    std::int32_t PageCount() const;
    Turn DecideTurn(const engine::PointerEventData& eventData) const;
    void ApplyTurn(Turn turn);
    void GlideStep();

    float m_dragTime = 0;
    bool m_drag = false;
    engine::Vec2 m_end{};
    std::int32_t m_totalPage = 0;
    std::int32_t m_currentPage = 0;
    bool _enableUpdate = false;
    engine::Vec2 m_contentPos{};
    // A copy: the input module reuses or drops its own records once the pointer is gone.
    std::optional<engine::PointerEventData> m_dragEventData;
    bool m_isIn = false;
};

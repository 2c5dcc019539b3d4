/*
 * Ties a panel's view to its controller and to the event bus. The first Show of a view without a
 * parent goes out as an event that makes the canvas adopt it; later ones just activate the object.
 * Closing is likewise asked for by event, so the controller's flags change along with the view.
 */
#include "framework/ui/TLUIBaseView.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIEvent.h"
#include "framework/ui/TLUIVo.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

#include <array>

void TLUIBaseView::Init(TLUIBaseCtrl* ctrl, const TLUIVo& vo) {
    m_ctrl = ctrl;
    m_uiID = vo.UIID;
    m_Oder = vo.Order;
}

void TLUIBaseView::Show() {
    if (gameObject().Parent()) {
        gameObject().SetActive(true);
        return;
    }
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(engine::Ref<engine::Object>(this))};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIAddCanvas, args);
}

void TLUIBaseView::Hide() {
    gameObject().SetActive(false);
}

void TLUIBaseView::CloseView() {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(m_uiID)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIHide, args);
}

void TLUIBaseView::OnDestroy() {
    TLUIBaseCtrl* ctrl = m_ctrl;
    // CompareView keeps a view that the controller no longer holds from tearing down the one that
    // replaced it.
    if (ctrl && ctrl->CompareView(this)) ctrl->DestoryUI();
    m_ctrl = nullptr;
}

void TLUIBaseView::Register() {
    // Content binds close buttons to it (a panel whose way of closing its template decides).
    engine::TypeBuilder<TLUIBaseView>("TLUIBaseView").Method("CloseView", &TLUIBaseView::CloseView);
}

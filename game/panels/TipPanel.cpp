/*
 * Adds one step to closing the hint view: ShowRectADS is raised first, then the base class closes
 * the view. Without an event manager the view still closes. The registered fields include the
 * m_NoTipText map besides the widget references.
 */
#include "game/panels/TipPanel.h"

#include "game/core/KHEvent.h"

#include "framework/core/TLEventManager.h"

#include "engine/resources/TypeBuilder.h"

void TipPanel::CloseView() {
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(KHEvent::ShowRectADS);
    TLUIBaseView::CloseView();
}

void TipPanel::Register() {
    engine::TypeBuilder<TipPanel>("TipPanel", "GameUIChildView")
        .Field("box", &TipPanel::box)
        .Field("tipBox", &TipPanel::tipBox)
        .Field("tipTxt", &TipPanel::tipTxt)
        .Field("getTipBtn", &TipPanel::getTipBtn)
        .Field("getAnswerBtn", &TipPanel::getAnswerBtn)
        .Field("showAnswerBtn", &TipPanel::showAnswerBtn)
        .Field("m_NoTipText", &TipPanel::m_NoTipText);
}

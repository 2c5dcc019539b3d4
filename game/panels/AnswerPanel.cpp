/*
 * Closes the answer panel's view and registers its fields, with GameUIChildView as the parent
 * type.
 */
#include "game/panels/AnswerPanel.h"

#include "game/core/KHEvent.h"

#include "framework/core/TLEventManager.h"

#include "engine/resources/TypeBuilder.h"

void AnswerPanel::CloseView() {
    // GameLosePanelCtrl subscribes to this event and answers by showing its rectangle
    // advertisement again; without a lose panel, that controller is not there to react.
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(KHEvent::ShowRectADS);
    TLUIBaseView::CloseView();
}

void AnswerPanel::Register() {
    engine::TypeBuilder<AnswerPanel>("AnswerPanel", "GameUIChildView")
        .Field("Box", &AnswerPanel::Box)
        .Field("TipImg", &AnswerPanel::TipImg)
        .Field("TipText", &AnswerPanel::TipText)
        .Field("NextBtn", &AnswerPanel::NextBtn)
        .Field("PreBtn", &AnswerPanel::PreBtn)
        .Field("MissingTxt", &AnswerPanel::MissingTxt)
        .Field("m_MissingPictureText", &AnswerPanel::m_MissingPictureText)
        .Field("m_NoAnswerText", &AnswerPanel::m_NoAnswerText);
}

/*
 * Supplies this level book's own parts: the row of page dots, the scroll value at creation and the
 * way back to the selection scene. Its fields are registered on the same builder that
 * RegisterShared has handled first.
 */
#include "game/stage/CardStageScene.h"

#include "game/level/LevelManager.h"

#include "framework/core/TLDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

void CardStageScene::LevelOverAction() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(LevelManager::StageSceneName);
}

void CardStageScene::ShowPageMarks(std::int32_t page) {
    engine::GameObject* dots = m_xg.Get();
    if (!dots) return;
    const engine::Transform& row = dots->transform();
    // Pages count from 1 and children from 0, so page 3 lights the child at index 2. A page
    // outside the row leaves every dot dark.
    for (int k = 1; k <= row.ChildCount(); ++k)
        if (auto* dot = row.GetChild(k - 1)->gameObject().GetComponent<engine::Image>()) {
            dot->sprite = k == page ? m_light : m_dark;
            dot->SetVerticesDirty();
        }
}

void CardStageScene::OnCreated() {
    const engine::ScrollRect* scroll = m_ScrollRect.Get();
    // Without a scroll view or a horizontal scrollbar, value keeps its initial 0.
    if (const engine::Scrollbar* bar = scroll ? scroll->horizontalScrollbar.Get() : nullptr)
        value = bar->value;
}

void CardStageScene::Register() {
    engine::TypeBuilder<CardStageScene> type("CardStageScene");
    RegisterShared(type);
    type.Field("an_btn1", &CardStageScene::an_btn1)
        .Field("an_btn2", &CardStageScene::an_btn2)
        .Field("m_xg", &CardStageScene::m_xg)
        .Field("m_light", &CardStageScene::m_light)
        .Field("m_dark", &CardStageScene::m_dark);
}

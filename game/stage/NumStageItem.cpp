/*
 * Draws one numbered level through the number's colour and the highlight image, and both the
 * select look and the lock look write these two. Whichever look is drawn last wins, so the order
 * of the update calls matters. The setters redraw just on a change, while InitData redraws in any
 * case. A tap goes to the bound handler, which decides about selection.
 */
#include "game/stage/NumStageItem.h"

#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// Stores the lock type directly because SetLockType skips equal values: a new item starts as
// Locked, so locking it that way would not draw the disabled colour.
void NumStageItem::InitData(const std::string& levelID, std::int32_t levelNum, std::int32_t lockType) {
    m_levelID = levelID;
    if (engine::Text* text = m_NumTxt.Get()) text->SetText(std::to_string(levelNum));
    m_lockType = lockType;
    // The lock look last, so a locked item never shows as selected.
    updateSelectLook();
    updateLockLook();
}

void NumStageItem::SetLockType(std::int32_t value) {
    if (value == m_lockType) return;
    m_lockType = value;
    updateLockLook();
}

void NumStageItem::SetSelectType(std::int32_t value) {
    if (value == m_selectType) return;
    m_selectType = value;
    updateSelectLook();
}

void NumStageItem::OnPointerClick(engine::PointerEventData&) {
    if (m_lockType != Locked && OnSelectedHanld) OnSelectedHanld(*this);
}

void NumStageItem::updateSelectLook() {
    if (m_selectType == Selected) {
        setNumberColor(m_SelectedColor);
        showSelectedImg(true);
    } else if (m_selectType == NotSelected) {
        setNumberColor(m_NormaledColor);
        showSelectedImg(false);
    }
}

void NumStageItem::updateLockLook() {
    setNumberColor(m_lockType == Locked ? m_DisableColor : m_NormaledColor);
    showSelectedImg(false);
}

void NumStageItem::setNumberColor(const engine::Color& color) {
    if (engine::Text* text = m_NumTxt.Get()) {
        text->color = color;
        // The colour is written straight into a field, so the text has to be told to rebuild.
        text->SetVerticesDirty();
    }
}

void NumStageItem::showSelectedImg(bool shown) {
    if (engine::Image* image = m_SelectedImg.Get()) image->SetEnabled(shown);
}

void NumStageItem::Register() {
    engine::TypeBuilder<NumStageItem>("NumStageItem", "StageItem")
        .Field("m_NumTxt", &NumStageItem::m_NumTxt)
        .Field("m_SelectedImg", &NumStageItem::m_SelectedImg)
        .Field("m_NormaledColor", &NumStageItem::m_NormaledColor)
        .Field("m_SelectedColor", &NumStageItem::m_SelectedColor)
        .Field("m_DisableColor", &NumStageItem::m_DisableColor);
}

/*
 * Fills the map of panel descriptions and looks them up by id. Init has to run before GetTLUIVo
 * can find anything, and it may be repeated because it clears the map first.
 */
#include "game/core/UIConfig.h"

#include "game/core/KHUIConfig.h"

void UIConfig::Init() {
    m_UIMaps.clear();
    const TLUIVo panels[] = {
        {KHUIConfig::GameUI, "Templates/GameUI", 0, false},
        {KHUIConfig::GameWinPanel, "Templates/GameWinPanel", 10, false},
        {KHUIConfig::GameLosePanel, "Templates/GameLosePanel", 10, false},
        {KHUIConfig::BagItemPanel, "Templates/BagItemPanel", 0, false},
        {KHUIConfig::SetUpPanel, "Templates/SetUpPanel", 0, false},
        {KHUIConfig::AnswerPanel, "Templates/AnswerPanel", 0, false},
        {KHUIConfig::TipPanel, "Templates/TipPanel", 0, false},
        {KHUIConfig::BagPanel, "Templates/BagPanel", 0, true},
        {KHUIConfig::GuidePanel, "Templates/GuidePanel", 1, false},
        {KHUIConfig::WardrobePanel, "Templates/WardrobePanel", 0, false},
    };
    // A repeated id would be ignored here, since emplace keeps the first entry.
    for (const TLUIVo& vo : panels) m_UIMaps.emplace(vo.UIID, vo);
}

// The pointer refers into the map, so it must not be kept across another Init, which destroys the
// entries.
const TLUIVo* UIConfig::GetTLUIVo(std::int32_t uiid) {
    auto it = m_UIMaps.find(uiid);
    return it == m_UIMaps.end() ? nullptr : &it->second;
}

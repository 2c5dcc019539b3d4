#include "game/core/UIConfig.h"

#include "game/core/KHUIConfig.h"

void UIConfig::Init() {
    m_UIMaps.clear();
    const TLUIVo panels[] = {
        {KHUIConfig::GameUI, "GameUI", 0, false},         {KHUIConfig::GameWinPanel, "GameWinPanel", 10, false},
        {KHUIConfig::GameLosePanel, "GameLosePanel", 10, false}, {KHUIConfig::BagItemPanel, "BagItemPanel", 0, false},
        {KHUIConfig::SetUpPanel, "SetUpPanel", 0, false},  {KHUIConfig::AnswerPanel, "AnswerPanel", 0, false},
        {KHUIConfig::TipPanel, "TipPanel", 0, false},      {KHUIConfig::BagPanel, "BagPanel", 0, true},
        {KHUIConfig::GuidePanel, "GuidePanel", 1, false},  {KHUIConfig::WardrobePanel, "WardrobePanel", 0, false},
    };
    for (const TLUIVo& vo : panels) m_UIMaps.emplace(vo.UIID, vo);
}

const TLUIVo* UIConfig::GetTLUIVo(std::int32_t uiid) {
    auto it = m_UIMaps.find(uiid);
    return it == m_UIMaps.end() ? nullptr : &it->second;
}

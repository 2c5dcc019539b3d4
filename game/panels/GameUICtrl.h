#pragma once

#include "game/panels/GameUI.h"

#include "framework/core/TLEventEntry.h"
#include "framework/ui/TLUICtrlTemplate.h"

#include <cstdint>
#include <string>

// The HUD's controller: the stage arrows and the box that holds them, the hint button's look and
// its rewarded video, the menu, the panels attached under the HUD and the drag layer of bag items.
class GameUICtrl : public TLUICtrlTemplate<GameUI> {
public:
    explicit GameUICtrl(TLUIVo vo) : TLUICtrlTemplate<GameUI>(std::move(vo)) {}

    // The reasons for hiding the arrow box, as KHHelpUtils' mask bits; shown only at 0.
    std::int32_t VisbleTag() const { return m_VisbleTag; }

protected:
    void created() override;
    void destoryed() override;

private:
    void warnMissingFields(const GameUI& view) const;
    void subscribe();
    void addButtonListeners(GameUI& view);

    void onUpdateStageBtn(const std::string& tag, TLEventArgs args);
    void onUpdateTipBtn(const std::string& tag, TLEventArgs args);
    void onVisbleStageBtnBox(const std::string& tag, TLEventArgs args);
    void onAddChild(const std::string& tag, TLEventArgs args);
    void onGameTouchBan(const std::string& tag, TLEventArgs args);

    void updateTipBtn();
    void setStageBoxVisible(bool visible, std::int32_t mask);
    void onClickPreStage();
    void onClickNextStage();
    void onClickTipBtn();
    void onClickMenuBtn();
    void onTipVideoOver(const std::string& tag, TLEventArgs args);

    std::int32_t m_VisbleTag = 0;
    // Made on the first hint click and handed to every later one.
    TLEventHandler m_tipVideoHandler;
};

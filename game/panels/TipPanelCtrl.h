#pragma once

#include "game/panels/TipPanel.h"

#include "framework/core/TLEventEntry.h"
#include "framework/ui/TLUICtrlTemplate.h"

#include <cstdint>
#include <string>

class AnswerVoCfgMgr;
class TipVoCfgMgr;

// The hint panel. Opened after a rewarded video: the first time for a level it shows the hint and
// records it; later it goes straight to the answer pages. One more video unlocks the answer.
class TipPanelCtrl : public TLUICtrlTemplate<TipPanel> {
public:
    using TLUICtrlTemplate::TLUICtrlTemplate;

    void onClickGetTip();
    void onClickGetAnswer();
    void onShowAnswer();
    void onTipHandle(const std::string& tag, TLEventArgs args);
    void onAnswerHandle(const std::string& tag, TLEventArgs args);

    void updateTip(bool isTip, std::int32_t answerID);
    void updateAnswer(bool isAnswer);
    void banAnswerBtn(bool isTip);

    // The tables to read; the game's own unless tests set theirs (kept by the caller).
    void SetTables(const TipVoCfgMgr* tips, const AnswerVoCfgMgr* answers);

protected:
    void created() override;
    void showed() override;

private:
    const TipVoCfgMgr& tips() const;
    const AnswerVoCfgMgr& answers() const;
    // The hint of the current level in the player's language, or empty when it has none.
    std::string tipText(std::int32_t answerID) const;
    bool hasAnswerPages(std::int32_t answerID) const;
    // Records the hint as unlocked, only when the level has one to unlock.
    void recordTip();

    const TipVoCfgMgr* m_tips = nullptr;       // not owned
    const AnswerVoCfgMgr* m_answers = nullptr; // not owned
};

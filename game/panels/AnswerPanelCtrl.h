#pragma once

#include "game/core/AnswerVo.h"
#include "game/panels/AnswerPanel.h"

#include "framework/ui/TLUICtrlTemplate.h"

#include <cstdint>
#include <memory>
#include <vector>

class AnswerVoCfgMgr;

// The answer panel: pages through the current level's answer pages. The page shown is kept as
// long as the view lives, so reopening it in the same level returns to the page last seen.
class AnswerPanelCtrl : public TLUICtrlTemplate<AnswerPanel> {
public:
    using TLUICtrlTemplate::TLUICtrlTemplate;

    void onClickPreBtn();
    void onClickNextBtn();
    void updatePageBtn();
    void updateTip();

    std::int32_t Page() const { return m_page; }
    std::size_t PageCount() const { return m_Lists.size(); }

    // The table to read; the game's own unless tests set theirs (kept by the caller).
    void SetTable(const AnswerVoCfgMgr* answers) { m_answers = answers; }

protected:
    void created() override;
    void showed() override;
    void destoryed() override;

private:
    const AnswerVoCfgMgr& answers() const;
    void showPicture(AnswerPanel& view, const AnswerVo& page);

    std::int32_t m_page = 0;
    std::vector<std::shared_ptr<const AnswerVo>> m_Lists;
    const AnswerVoCfgMgr* m_answers = nullptr; // not owned
};

#pragma once

#include "game/levels/DVWardrobePanel.h"

#include "framework/ui/TLUICtrlTemplate.h"

#include <cstdint>

// The wardrobe panel: each opening starts on the first tab; the dropdown picks the tab shown and
// OK closes the panel.
class DVWardrobePanelCtrl : public TLUICtrlTemplate<DVWardrobePanel> {
public:
    using TLUICtrlTemplate::TLUICtrlTemplate;

    void onClickOkBtn();
    void onValueChange(std::int32_t value);

protected:
    void created() override;
    void showed() override;
};

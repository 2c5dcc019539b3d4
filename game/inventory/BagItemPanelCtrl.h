#pragma once

#include "game/core/BagItemVo.h"
#include "game/inventory/BagItemPanel.h"

#include "framework/ui/TLUICtrlTemplate.h"

#include <memory>

// The close-up's controller: shows the item handed over as the panel's user data, and on the
// player's confirmation puts it into the bag and closes.
class BagItemPanelCtrl : public TLUICtrlTemplate<BagItemPanel> {
public:
    explicit BagItemPanelCtrl(TLUIVo vo) : TLUICtrlTemplate<BagItemPanel>(std::move(vo)) {}

    // The user data when it is an item record; null otherwise.
    std::shared_ptr<const BagItemVo> otherData() const;
    // What the confirm button does: "BagAddItem", then the panel hides.
    void Confirm();

protected:
    void created() override;
    void showed() override;

private:
    void popIn(BagItemPanel& view) const;
};

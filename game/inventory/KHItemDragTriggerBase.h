#pragma once

#include "game/core/BagItemVo.h"

#include "engine/core/Component.h"

#include <memory>

// Sits on a dragged item's view and is told which item it carries when the drag starts; views
// that react while over a target derive from it.
class KHItemDragTriggerBase : public engine::Component {
public:
    // Keeps the record, then StartAnimatorImg.
    void SetBagItemVo(std::shared_ptr<BagItemVo> record);
    virtual void StartAnimatorImg();

    const std::shared_ptr<BagItemVo>& Record() const { return m_BagItemVo; }

    void OnDestroy() override;

    static void Register();

protected:
    std::shared_ptr<BagItemVo> m_BagItemVo;
};

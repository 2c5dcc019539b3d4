#pragma once

#include "game/core/BagItemVo.h"

#include "framework/drag/IDrag.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

class KHItemDragEntry;

// One kind of item in the bag: its icon, how many pieces are held (a count shown from two on),
// and the source of a drag that takes one piece out onto the scene.
class BagItem : public engine::Component, public IDrag {
public:
    // The dragged view of items whose row names no view of their own.
    static constexpr const char* DragItemPrefabPath = "Templates/DragItem";

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_NumTxt;

    // Keeps the record (the bag's own copy), shows its icon, holds one piece.
    void Init(std::shared_ptr<BagItemVo> record);
    void Destroy();

    std::int32_t ID() const { return m_Vo ? m_Vo->ID : 0; }
    const std::shared_ptr<BagItemVo>& Vo() const { return m_Vo; }
    std::int32_t PileNum() const { return m_PileNum; }
    // Never below 0; the count shows only from 2 on.
    void PileNum(std::int32_t value);
    // 0 while in the bag, 1 while a piece is being dragged.
    std::int32_t State() const { return m_State; }
    void State(std::int32_t value) { m_State = value; }

    // Makes the dragged view under the HUD's drag layer and tells the bag a piece left. Null
    // (with a warning) when the view cannot be made.
    std::shared_ptr<DragDataInfo> StartDrag() override;

    static void Register();

private:
    KHItemDragEntry* makeDragView(const std::string& path) const;

    std::shared_ptr<BagItemVo> m_Vo;
    std::int32_t m_PileNum = 0;
    std::int32_t m_State = 0;
};

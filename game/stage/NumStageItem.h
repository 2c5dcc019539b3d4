#pragma once

#include "game/stage/StageItem.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// A level of the flat list: its number, coloured by its state, and a highlight while selected.
class NumStageItem : public StageItem, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> m_NumTxt;
    engine::Ref<engine::Image> m_SelectedImg;
    engine::Color m_NormaledColor{1, 1, 1, 1};
    engine::Color m_SelectedColor{1, 1, 1, 1};
    engine::Color m_DisableColor{1, 1, 1, 1};

    void InitData(const std::string& levelID, std::int32_t levelNum, std::int32_t lockType) override;
    void SetLockType(std::int32_t value) override;
    void SetSelectType(std::int32_t value) override;

    // Locked levels ignore taps.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Register();

private:
    void updateSelectLook();
    void updateLockLook();
    void setNumberColor(const engine::Color& color);
    void showSelectedImg(bool shown);
};

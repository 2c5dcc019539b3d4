#pragma once

#include "game/panels/GuideCtrl.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

// The tutorial overlay of the first level: its steps (one per entry of the three position lists)
// and whether the finger is up.
class DVGuideScene : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    engine::Ref<engine::GameObject> m_bag;
    engine::Ref<engine::RectTransform> m_daoju;
    std::vector<engine::Ref<engine::RectTransform>> shouPos;
    std::vector<engine::Vec2> guidespos;
    std::vector<engine::Vec2> subspos;
    std::vector<bool> boolpos;
    engine::Ref<engine::Canvas> m_canvas;
    float CanvasSize = 0;
    bool _onPointerDown = false;
    std::int32_t m_Count = 0;
    std::vector<GuideCtrl> guidesctrls;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Register();
};

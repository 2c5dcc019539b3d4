#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"

#include <cstdint>

namespace app {

// Tells the log when its object is tapped or held, so that input scripts can see it; a tap
// can also show or hide another object.
class DemoTapLog : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* TappedPrefix = "tapped ";
    static constexpr const char* LongPressedPrefix = "long-pressed ";

    // Off when a button on the object already calls Tapped, so that one tap logs once.
    bool m_logClicks = true;
    engine::Ref<engine::GameObject> m_toggle;
    // Ticks of an unbroken hold before it counts as a long press.
    std::int32_t m_holdTicks = 30;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Logs "tapped NAME" and flips the toggled object.
    void Tapped();
    // For a long-press list that fires every tick while held: logs "long-pressed NAME" once,
    // when the hold has lasted m_holdTicks ticks.
    void LongPressed();

    static void Register();

private:
    std::int32_t lastHoldFrame_ = -2;
    std::int32_t heldTicks_ = 0;
};

} // namespace app

/*
 * Logs taps and long holds of one object. A click reaches Tapped through OnPointerClick, while
 * LongPressed counts calls in successive frames until they add up to m_holdTicks.
 */
#include "app/demo/DemoTapLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeBuilder.h"

namespace app {

void DemoTapLog::OnPointerClick(engine::PointerEventData&) {
    if (m_logClicks) Tapped();
}

void DemoTapLog::Tapped() {
    engine::Log::Info(TappedPrefix + gameObject().Name());
    if (engine::GameObject* target = m_toggle.Get()) target->SetActive(!target->ActiveSelf());
}

void DemoTapLog::LongPressed() {
    const std::int32_t frame = engine::Time::FrameCount();
    if (frame == lastHoldFrame_) return; // one tick a frame, however often it is called
    // A skipped frame restarts the count: calls in frames 10, 11 and 13 give 1, 2 and 1.
    heldTicks_ = frame == lastHoldFrame_ + 1 ? heldTicks_ + 1 : 1;
    lastHoldFrame_ = frame;
    // Equality, not >=, keeps a hold that goes on from logging again.
    if (heldTicks_ == m_holdTicks) engine::Log::Info(LongPressedPrefix + gameObject().Name());
}

void DemoTapLog::Register() {
    engine::TypeBuilder<DemoTapLog>("DemoTapLog")
        .Field("m_logClicks", &DemoTapLog::m_logClicks)
        .Field("m_toggle", &DemoTapLog::m_toggle)
        .Field("m_holdTicks", &DemoTapLog::m_holdTicks)
        .Method("Tapped", &DemoTapLog::Tapped)
        .Method("LongPressed", &DemoTapLog::LongPressed);
}

} // namespace app
